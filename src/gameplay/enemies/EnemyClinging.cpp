/*
 * Handles an enemy held by the weapon's suction and the slow-down it puts on the player. Suction
 * is entered and left from outside, and the periodic check pulls the enemy to the node meanwhile.
 * The slow-down also comes from merely being close to the weapon's point. Both ways share
 * `isAttacked`, so it is applied once and taken off once.
 */
#include "data/player/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyClips.h"

using namespace engine;

namespace {

constexpr float SuctionSpeed = 100;
constexpr float SlowDownTestSeconds = 0.3f;

// Where it has to be, from the weapon's point, to slow the player.
constexpr float Reach = 1.5f;
constexpr float CloseReach = 0.5f;  ///< This near, any bearing ahead will do.
constexpr float WidestBearing = Degrees(1);

}  // namespace

void Enemy::EnterXifu(SceneObject& suctionNode) {
    const Player* player = Player::Singleton();
    // At the limit the enemy is refused and nothing about it changes.
    if (!player || player->GetCurXifuCount() >= GameData::Singleton().maxXifuCount) return;
    isInXifu = true;
    xifuParent = suctionNode;
    Object().SetParent(&suctionNode);
    Object().SetLocalScale(One);
    EnterXifuSlowdown();
}

void Enemy::OnXifuUpdate() {
    if (!isInXifu || !xifuParent) return;
    // Set only on a change, since `SetState` would repeat the whole action each time.
    if (state != EnemyState::struggle) SetState(EnemyState::struggle);
    MoveByVelocitySpeed(xifuParent->Position() - Object().Position(), SuctionSpeed);
    PlayAnim(EnemyClips::Struggle);
}

void Enemy::ExitXifu() {
    // Cleared first, because `OnExitSlowDown` does nothing while suction holds the enemy.
    isInXifu = false;
    StopTimer();
    ResetParent();
    SetState(EnemyState::move);
    OnExitSlowDown();
}

void Enemy::OnAttackUpadte() {
    if (slowDownSpeed <= 0) return;
    curCD += Clock::Delta();
    if (curCD < SlowDownTestSeconds) return;
    curCD = 0;

    const Player* player = Player::Singleton();
    if (!player || !player->weaponPoint) return;
    if (IsInAttackRange(*player->weaponPoint))
        EnterXifuSlowdown();
    else
        OnExitSlowDown();
}

bool Enemy::IsInAttackRange(const SceneObject& weaponPoint) const {
    // Turns the offset into the weapon's own frame, where positive z is ahead. An enemy 0.4 ahead
    // passes at any bearing, one at 1.6 never does, and between 0.5 and 1.5 the bearing decides.
    const Vec3 local = Inverse(weaponPoint.Rotation()) * (Object().Position() - weaponPoint.Position());
    const float distance = Length(local);
    if (distance > Reach || local.z < 0) return false;
    return distance < CloseReach || Bearing(local) <= WidestBearing;
}

void Enemy::EnterXifuSlowdown() {
    Player* player = Player::Singleton();
    if (isAttacked || !player) return;
    Log::Error("isAttack:");
    player->BeHitSlowDown(enemySkillId, slowDownSpeed);
    isAttacked = true;
}

void Enemy::OnExitSlowDown() {
    if (!isAttacked || isInXifu) return;
    isAttacked = false;
    // Must name the same id and amount that were applied, so neither may change while `isAttacked`
    // is set.
    if (Player* player = Player::Singleton()) player->RemoveSkillBuff(enemySkillId, slowDownSpeed);
}
