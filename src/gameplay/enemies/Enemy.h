#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/actors/Character.h"

namespace engine {
class CapsuleCollider;
class Collider;
class NavAgent;
}  // namespace engine
class BodyBullet;
class EnemyAI;

/// One of the crowd: its life from the spawn point back to the pool, and what the player's hits do to it.
/// Where it walks is decided by its `EnemyAI`.
class Enemy final : public Character {
public:
    enum class EnemyState {
        invalid = -1,  ///< Not playing: being born, switched off or released.
        dead = 0,
        idle = 1,
        move = 2,  ///< Walking, or free to.
        down = 3,  ///< Knocked down.
        fire = 4,
        struggle = 5,  ///< Held by suction.
        hitback = 6,   ///< Shoved.
    };

    EnemyState state = EnemyState::invalid;
    int levelIndex = 1;  ///< Its sub-level.
    float energy = 10;   ///< What the player gains by its death.
    float bodyRadius = 0.1f;
    float downCd = 0;           ///< Above 0 while a knock runs: it neither gets up nor walks.
    bool isOnBridge = false;    ///< A moving platform carries it, so its agent stays off.
    bool isInXifu = false;      ///< The weapon's suction holds it.
    bool isAIMoveBack = false;  ///< It walks round the weapon to the player's back.

    engine::Ref<engine::CapsuleCollider> col;  ///< Solid while it lives; a trigger afterwards, so that it falls.
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<EnemyAI> ai;
    engine::Ref<engine::SceneObject> originParent;          ///< Its spawn point.
    std::vector<engine::Ref<engine::SceneObject>> grounds;  ///< The ground pieces it touches, as they report it.

    void Describe(engine::Fields& fields) override;

    // Life (Enemy.cpp)

    /// Begins a life, unless one is running. With `hasBirthAnim` and not `enableEnemy` it stays hidden until born.
    void Init(int spawnOrder, int subLevel, bool enableEnemy, bool hasBirthAnim);
    void PlayBirthAnim();
    /// Lets it into physics and play, or takes it out.
    void EnableEnemy(bool able);
    void ActiveAI(bool isActive);
    /// Runs the new state's action, also when it is the old state. The dead stay dead.
    void SetState(EnemyState tempState);
    bool IsDead() const { return state == EnemyState::dead; }
    /// Neither `invalid` nor `dead`.
    bool IsStart() const { return state != EnemyState::invalid && state != EnemyState::dead; }
    void ResetParent();
    void EnableBodyBullet(bool able);
    void StopTimer();
    /// Runs `routine` in place of the one before it. An enemy that is switched off starts none.
    void AddRoutine(engine::Routine routine);

    // Walking (EnemyWalking.cpp)

    void EnableAgent();
    void DisableAgent();
    /// Stops it where it is until it has come to rest, without a clip.
    void TrapDisable();
    void SetIsOnBridge(bool isCarried);
    void AddGround(engine::SceneObject& ground);
    void RemoveGround(const engine::SceneObject& ground);
    bool IsHaveGround() const { return !grounds.empty(); }
    /// Whether there is ground under `object`.
    static bool CheckInGroundStatus(const engine::SceneObject& object);
    void PlayInit();
    /// The walk clip, while it is after something.
    void PlayMoveAnim(float fadeLength = DefaultFade);
    void ToWalkAnim();
    void SetMoveSpeed(float rate);
    /// Switches between the standing and the walking clip, to look at them.
    void Test();

    // Dying (EnemyDeath.cpp)

    /// It counts as defeated from here on, and drops through the ground.
    void HandleDeadState();
    void FallDown();
    /// It vanishes in a puff.
    void HandleDeadUI();
    void DelayHandleDeadUI(float delay);
    /// Back to its pool, without counting as defeated.
    void DestroySelf();
    void OnEnemyAllDestroyToCache(int evtId, const std::any& subLevel);

    // Being hit (EnemyHits.cpp)

    /// `volume` knocks it down, and slides it away at a speed that dies out from `force` over `time`.
    void HandleDown(engine::Collider& volume, float force, float time);
    /// Shoves it: straight away from `volume` with `isUseBulletDir`, else roughly the way the player faces. A
    /// knock-down's slide that is under way goes on, the shove's way and at its force.
    void HitBackSlope(const engine::SceneObject& volume, float force, bool isUseBulletDir);
    /// How many of the enemies it touches are inside a knock-down volume.
    int GetCurEnmeyDownCount() const;

    // Clinging to the weapon (EnemyClinging.cpp)

    void EnterXifu(engine::SceneObject& suctionNode);
    void ExitXifu();
    void EnterXifuSlowdown();
    void OnExitSlowDown();
    void ExitXifuCancleSlowDown() { OnExitSlowDown(); }
    /// Whether it is close in front of the weapon's point.
    bool IsInAttackRange(const engine::SceneObject& weaponPoint) const;

private:
    static constexpr int NoTimer = engine::Tweens::None;

    using Character::Init;

    void OnPhysicsStep() override;
    void OnDestroy() override { StopTimer(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollide(engine::Collider& other) override;
    void OnCollideEnd(engine::Collider& other) override;

    void InitComp();
    void ApplyConfig();
    void HoldStill();

    float GroundSpeed() const;
    void OnCheckEnableAgent();
    void UpdateWalkAnim();
    float SetSlowDownSpeed();
    void UpdateRotateOnAgentDisable();

    void OnDeadCheckUpdate();
    void ResetEnemy();
    bool IsHandedBack() const;

    void StartKnock(EnemyState knockedState, float seconds);
    void EndKnock();
    void Slide(float share);
    void OnBumpedBy(Enemy& other);
    void OnVolumeLeft(const engine::SceneObject& other);
    void OnDownUpdate();

    void OnXifuUpdate();
    void OnAttackUpadte();

    engine::Ref<BodyBullet> bodyBullet;
    bool isInit = false;  ///< From `Init` until it vanishes or is released.
    bool isBirthAnim = false;
    std::optional<float> birthPosY;  ///< The height at which its agent first stood on the mesh.
    float aiInterval = 0;            ///< Seconds between its checks; 0 is every physics step.
    float curAiTime = 0.1f;

    bool isDownExit = true;                         ///< No knock-down volume holds it.
    engine::Ref<engine::Collider> downVolume;       ///< The last knock-down volume that it entered.
    std::vector<engine::Ref<Enemy>> triggerEnemys;  ///< The knocked enemies that it touches.
    float hitRate = 0;                              ///< The force of the last knock.
    engine::Vec3 hitbackDir{};                      ///< The way of the last knock; a slide follows it as it changes.

    engine::Ref<engine::SceneObject> xifuParent;
    int enemySkillId = 0;
    float slowDownSpeed = 0;  ///< What it takes off the player's speed while it clings to the weapon.
    bool isAttacked = false;  ///< That slow-down is applied.
    float curCD = 0;          ///< Seconds since the last test for it.

    std::string dieEftName;

    int deadTimer = NoTimer;
    int downTimer = NoTimer;
    int hitdownBackTimer = NoTimer;
};
