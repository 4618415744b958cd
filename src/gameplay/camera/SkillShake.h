#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "gameplay/camera/ShakeInfo.h"

/// The camera shakes of a weapon model's skills.
class SkillShake final : public engine::Component {
public:
    std::vector<ShakeInfo> list;

    void Describe(engine::Fields& fields) override { fields("list", list); }

    /// Shakes the camera as the list says for the skill, after its delay; a shake still to come gives way.
    void ShakeSkill(int skillId);
    /// Cancels the shake that is still to come.
    void StopTimer() { engine::Tweens::Clear(timer); }

private:
    int timer = engine::Tweens::None;
};
