/*
 * Takes an enemy out of play, either by death or by release. Death has two stages:
 * `HandleDeadState` unlists the enemy and lets it drop, then `HandleDeadUI` ends its life,
 * switches it off and schedules the death effect. `DestroySelf` releases the object with no
 * effect. Both ends clear `isInit`, so whichever comes first keeps the other from running in full.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/resources/InstanceAssetRefHolder.h"
#include "framework/resources/ResHelper.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

namespace {

constexpr float FallLine = -1;
constexpr float DeadlySinking = 0.05f;  ///< Below its standing height.
constexpr float FastestDrift = 2;       ///< Sideways, while it falls.

constexpr float DieEffectSeconds = 2;
constexpr float DieEffectSpacing = 0.3f;  ///< Deaths closer together than this share one effect.
constexpr int DieEffectSpreadMs = 100;

bool CheckIsHaveDieEft(const SceneObject& effects, const std::string& name, Vec3 position) {
    for (int i = 0; i < effects.ChildCount(); ++i) {
        const SceneObject& effect = effects.Child(i);
        const auto* tag = effect.Get<InstanceAssetRefHolder>();
        // The asset name is matched by its ending, so one with a folder in front still counts as
        // the same effect.
        if (tag && tag->assetName.ends_with(name) && Distance(effect.Position(), position) < DieEffectSpacing)
            return true;
    }
    return false;
}

void DelayShowDieEft(const std::string& name, Vec3 position) {
    SceneObject* effects = BrakGameCtr::Singleton().dieEftNode;
    // Without a parent node there is nothing to search, so the effect plays without sharing.
    if (name.empty() || (effects && CheckIsHaveDieEft(*effects, name, position))) return;
    ResHelper::PlayEft(name, position, effects, false, DieEffectSeconds);
}

}  // namespace

void Enemy::OnDeadCheckUpdate() {
    const float height = Object().Position().y;
    // Until `birthPosY` is known, only the fall line counts. After that a small drop is enough: an
    // enemy that stands at 1.0 dies at 0.94, long before it reaches -1.
    if (height < FallLine || (birthPosY && height - *birthPosY <= -DeadlySinking)) HandleDeadState();
}

void Enemy::HandleDeadState() {
    // Unlisting comes before the `isInit` check, so an enemy without a life leaves the registry
    // too. Repeating it does no harm, as erasing an absent entry changes nothing.
    EnemyGenerator::Singleton().RemoveEnemey(*this);
    if (!isInit) return;
    SetState(EnemyState::dead);
    ResetEnemy();
    FallDown();
    if (anim && anim->IsPlaying("hitback")) {
        Log::Error("is stop:{}", Object().name);
        StopAnim();
    }
}

/// Lets go of the ground, the weapon and the player.
void Enemy::ResetEnemy() {
    col->SetEnabled(true);
    // A trigger is not stopped by solid colliders, so the body can sink through whatever it stood
    // on.
    col->SetTrigger(true);
    EnableBodyBullet(false);
    ExitXifu();
}

void Enemy::FallDown() {
    const DebugTool* tuning = DebugTool::Singleton();
    // Keeps the direction of the sideways motion but caps its speed: (3, 0, 4) has speed 5 and
    // becomes (1.2, 0, 1.6), which has speed 2.
    const Vec3 drift = MoveTowards(Zero, Flat(body->Velocity()), FastestDrift);
    // The agent drives the body, so it is switched off before the velocity of the fall is written.
    TrapDisable();
    // The absolute value makes the fall go down whatever the sign of the tuned speed.
    body->SetVelocity(drift + Down * (tuning ? std::abs(tuning->fallDownSpeed) : 0));
}

void Enemy::DelayHandleDeadUI(float delay) {
    // A second call restarts the wait, so that one timer at most is pending.
    Tweens::Cancel(deadTimer);
    deadTimer = Tweens::DelayedCall(delay, {this, &Enemy::HandleDeadUI}).Id();
}

void Enemy::HandleDeadUI() {
    EnemyGenerator::Singleton().RemoveEnemey(*this);
    if (!isInit) return;
    isInit = false;
    Tweens::Clear(deadTimer);
    if (IsHandedBack()) return;

    StopTimer();
    // Staggers the effects of a crowd that dies together: a roll of 40 gives 0.04 seconds.
    const float delay = static_cast<float>(Random().Int(0, DieEffectSpreadMs)) / 1000;
    // The position is copied now, because the object may have moved by the time the effect plays.
    Tweens::DelayedCall(delay, {this, [this, diePos = Object().Position()] { DelayShowDieEft(dieEftName, diePos); }});
    // It stays under its spawn point, and goes with its sub-level.
    Object().SetActive(false);
}

void Enemy::DestroySelf() {
    // Stands before the checks, so an enemy that has already died is hidden as well, though not
    // released here.
    Object().SetActive(false);
    if (!isInit || IsHandedBack()) return;
    isInit = false;
    curAiTime = 0;

    ResetEnemy();
    EnableEnemy(false);
    ActiveAI(false);
    EnableBodyBullet(false);
    DisableAgent();
    state = EnemyState::dead;
    ai->Reset();
    StopAnim();
    // Has to be last, since the steps above still work on the object that is given up here.
    ResHelper::DestroySceneObjectNoRef(&Object());
}

bool Enemy::IsHandedBack() const {
    // An object without the holder counts as not handed back.
    const auto* tag = Object().Get<InstanceAssetRefHolder>();
    return tag && tag->isDestroy;
}

void Enemy::OnEnemyAllDestroyToCache(int, const std::any& subLevel) {
    // The event names one sub-level, and enemies of the others ignore it. The payload must hold an
    // `int`, or the cast throws.
    if (std::any_cast<int>(subLevel) == levelIndex) DestroySelf();
}
