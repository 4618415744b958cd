#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyClips.h"
#include "gameplay/enemies/KnockDirection.h"

using namespace engine;

namespace {

// A knock-down by a trigger volume, whatever that carries.
constexpr float TriggerKnockForce = 2;
constexpr float TriggerKnockSeconds = 0.5f;

constexpr float ShoveSpeedPerForce = 0.6f;
constexpr float ShoveShortening = 0.5f;  ///< Seconds by which a shove is over before its clip.
constexpr float DragSpeed = 10;

Vec3 KnockDirectionOf(const SceneObject& enemy) {
    const Player* player = Player::Singleton();
    return player ? KnockDirection(player->Object().WorldPose(), enemy.Position()) : -enemy.Facing();
}

}  // namespace

void Enemy::OnTriggerEnter(Collider& other) {
    const Bullet* volume = IsStart() ? other.Object().Get<Bullet>() : nullptr;
    if (!volume) return;
    switch (volume->attackType) {
        case AttackType::xifu: EnterXifu(other.Object()); break;
        case AttackType::brakStraight: HitBackSlope(other.Object(), volume->hitbackSpeed, false); break;
        case AttackType::brakByDirection: HitBackSlope(other.Object(), volume->hitbackSpeed, true); break;
        case AttackType::hitDown: HandleDown(other, TriggerKnockForce, TriggerKnockSeconds); break;
        case AttackType::disableAgent: TrapDisable(); break;
        case AttackType::dead:
            HandleDeadState();
            HandleDeadUI();
            break;
    }
}

void Enemy::OnTriggerExit(Collider& other) {
    if (IsStart())
        OnVolumeLeft(other.Object());
    else if (isInit)  // One without a life yet, or handed back, has no spawn point to go back to and no chase.
        ExitXifu();
}

void Enemy::OnCollide(Collider& other) {
    if (!IsStart()) return;
    if (const Bullet* volume = other.Object().Get<Bullet>()) {
        if (volume->attackType == AttackType::disableAgent) TrapDisable();
        if (volume->attackType == AttackType::hitDown) HandleDown(other, volume->hitbackSpeed, volume->hitbackTime);
    }
    if (Enemy* neighbour = other.Object().Get<Enemy>(); neighbour && !neighbour->IsDead()) OnBumpedBy(*neighbour);
}

void Enemy::OnCollideEnd(Collider& other) {
    OnVolumeLeft(other.Object());
    if (!triggerEnemys.empty()) std::erase(triggerEnemys, other.Object().Get<Enemy>());
}

void Enemy::OnVolumeLeft(const SceneObject& other) {
    const Bullet* volume = other.Get<Bullet>();
    if (!volume) return;
    if (volume->attackType == AttackType::hitDown) isDownExit = true;
    if (volume->attackType == AttackType::xifu) ExitXifu();
}

/// A knock runs on through the crowd, without its clip.
void Enemy::OnBumpedBy(Enemy& other) {
    if (other.ai && other.ai->isSafePause) ai->isSafePause = true;
    // One that is out of play has no knock to pass on. Taking its `invalid` would switch off this one's checks, the
    // fall among them, and it could no longer die.
    if (other.state == EnemyState::invalid) return;

    const bool isEitherKnocked = !isDownExit || other.state == EnemyState::down || other.state == EnemyState::hitback;
    if (!isEitherKnocked && other.state != EnemyState::struggle) return;
    DisableAgent();
    state = other.state;
    if (isEitherKnocked && std::find(triggerEnemys.begin(), triggerEnemys.end(), &other) == triggerEnemys.end())
        triggerEnemys.emplace_back(other);
}

int Enemy::GetCurEnmeyDownCount() const {
    const auto isHeldDown = [](const Enemy* other) { return other && !other->isDownExit && other->IsStart(); };
    return static_cast<int>(std::ranges::count_if(triggerEnemys, isHeldDown));
}

void Enemy::HandleDown(Collider& volume, float force, float time) {
    isDownExit = false;
    downVolume = volume;
    if (state == EnemyState::down || state == EnemyState::hitback) return;
    StartKnock(EnemyState::down, GetAnimlength(EnemyClips::Down));
    hitRate = force;
    if (force <= 0 || time <= 0) return;

    hitbackDir = KnockDirectionOf(Object());
    Tweens::Cancel(hitdownBackTimer);
    hitdownBackTimer = Tweens::Value(1, 0, time, {this, &Enemy::Slide}).WithEase(Ease::InCubic).Id();
}

/// Reads the last knock at every update, so that a shove takes the slide over.
void Enemy::Slide(float share) { body->SetVelocity(Normalized(hitbackDir) * share * hitRate); }

void Enemy::HitBackSlope(const SceneObject& volume, float force, bool isUseBulletDir) {
    StartKnock(EnemyState::hitback, GetAnimlength(EnemyClips::Down) - ShoveShortening);
    hitRate = force;
    hitbackDir = isUseBulletDir ? Object().Position() - volume.Position() : KnockDirectionOf(Object());
    AddForce(hitbackDir, hitRate * ShoveSpeedPerForce);
}

void Enemy::StartKnock(EnemyState knockedState, float seconds) {
    SetState(knockedState);
    downCd = seconds;
    Tweens::Cancel(downTimer);
    downTimer = Tweens::DelayedCall(seconds, {this, &Enemy::EndKnock}).Id();
}

void Enemy::EndKnock() {
    downCd = 0;
    if (!isInXifu) PlayMoveAnim();
}

/// One that is on its feet inside a knock-down volume leans against the advancing player.
void Enemy::OnDownUpdate() {
    if (isDownExit || state != EnemyState::move) return;
    if (const Player* player = Player::Singleton(); player && player->IsMoving())
        MoveByVelocitySpeed(-player->Object().Facing(), DragSpeed);
}
