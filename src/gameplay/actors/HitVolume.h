#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/actors/AttackType.h"
#include "gameplay/actors/BulletAnimType.h"
#include "gameplay/actors/SkillInfo.h"

/// What `Bullet` and `EnemyBullet` share: a collider that is switched on after a delay and put away after a lifetime.
class HitVolume : public engine::Component {
public:
    BulletAnimType moveType = BulletAnimType::moveStraight;
    float bulletMoveDis = 3;
    float goOutTime = 0.3f;   ///< Seconds.
    float goBackTime = 0.3f;  ///< Seconds; only the swing comes back.
    engine::Ref<engine::Collider> col;
    AttackType attackType = AttackType::brakStraight;
    float hitbackTime = 0.3f;  ///< Seconds that a solid `hitDown` volume makes an enemy slide.

    int skillId = 0;
    bool isClone = false;    ///< Spawned from a template, not placed on the weapon model.
    bool isDispose = false;  ///< Back in its pool.

    void Describe(engine::Fields& fields) override;

    /// Switches it on, after the entry's delay, for the entry's lifetime.
    void Init(const SkillInfo& info, bool isSpawned, int triggerId);
    /// Finds or adds the collider, and takes another entry (or none) without touching the timers.
    void InitInfo(int triggerId, const SkillInfo* info);

    /// Switches the object along with its collider.
    void EnableCollider(bool isOn);
    void HandleLive();
    /// Also cancels every tween on the object.
    void StopTimer();
    /// A spawned volume goes back to its pool, once; a placed one stays where it is.
    void Hide();
    void TryDestroySelf() { Hide(); }
    void ResetOriginParent();

private:
    void OnStart() override { RememberParent(); }

    void RememberParent();
    void SwitchOn();

    std::optional<SkillInfo> bulletInfo;  ///< A copy: the volume may outlast the weapon model.
    engine::Ref<engine::SceneObject> originParent;
    bool isParentKnown = false;
    int delayTimer = engine::Tweens::None;
    int liveTimer = engine::Tweens::None;
};
