/*
 * Holds a skill's camera shake back for its delay, and looks the rig up only when the delay is
 * over.
 */
#include "gameplay/camera/SkillShake.h"

#include <algorithm>

#include "gameplay/camera/CameraCtr.h"

void SkillShake::ShakeSkill(int skillId) {
    const auto found = std::ranges::find(list, skillId, &ShakeInfo::skillId);
    if (found == list.end()) return;
    // The entry is copied, so the waiting call does not depend on `list` staying unchanged.
    const auto shake = [this, info = *found] {
        timer = engine::Tweens::None;
        if (CameraCtr* camera = CameraCtr::Singleton()) camera->ShakeSkill(info);
    };
    engine::Tweens::Cancel(timer);
    timer = engine::Tweens::DelayedCall(found->shakeDelay, {this, shake}).Id();
}
