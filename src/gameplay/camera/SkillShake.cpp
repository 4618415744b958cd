#include "gameplay/camera/SkillShake.h"

#include <algorithm>

#include "gameplay/camera/CameraCtr.h"

void SkillShake::ShakeSkill(int skillId) {
    const auto found = std::ranges::find(list, skillId, &ShakeInfo::skillId);
    if (found == list.end()) return;
    const auto shake = [info = *found] {
        if (CameraCtr* camera = CameraCtr::Singleton()) camera->ShakeSkill(info);
    };
    timer = engine::Tweens::DelayedCall(found->shakeDelay, {this, shake}).Id();
}
