#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

/// The effect of one skill. Times are seconds.
struct EffectInfo {
    int skillId = 0;
    std::string name;  ///< Of a template under "Prefab/Effect/".
    float delay = 0;
    float liveTime = 2;
    engine::Ref<engine::SceneObject> effectPos;
    bool isLocal = false;  ///< It hangs under `effectPos`.

    void Describe(engine::Fields& fields);
};

/// The skill effects of the player or of a weapon model.
class AttackEffect final : public engine::Component {
public:
    std::vector<EffectInfo> list;

    void Describe(engine::Fields& fields) override { fields("list", list); }

    /// Plays the skill's first effect, where and how the player stands at this call.
    void HandleSkill(int skillId);
    /// Cancels the effect that is still to come.
    void StopEftTimer() { engine::Tweens::Clear(skillEftTimer); }
    static void attackEft();

private:
    int skillEftTimer = engine::Tweens::None;
};
