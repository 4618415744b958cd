#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/TweenExt.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyClips.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;

namespace {

constexpr float StopSpeed = 0.001f;  ///< At or below this it counts as stopped.
constexpr float SlowSpeed = 0.1f;    ///< At or below this its walk clip slows down.
/// How far from its standing height it may be and still take to the mesh.
constexpr float StandingTolerance = 0.1f;

// Rates of the walk clip.
constexpr float SlowestWalk = 0.5f;
constexpr float FastestStumble = 3;
constexpr float FastestWalk = 20;
constexpr float WalkDecay = 5;  ///< The share of its rate that a slowing walk loses in a second.

constexpr float TurnRateWhileHeld = 2;

}  // namespace

void Enemy::EnableAgent() {
    if (isOnBridge || agent->IsEnabled()) return;
    if (birthPosY && std::abs(Object().Position().y - *birthPosY) > StandingTolerance) return;
    agent->SetEnabled(true);
    if (birthPosY || !agent->IsOnMesh()) return;
    TweenExt::WaitForFrameCall(2, {this, [this] {
                                       if (IsStart()) birthPosY = Object().Position().y;
                                   }});
}

void Enemy::DisableAgent() { agent->SetEnabled(false); }

void Enemy::TrapDisable() {
    if (IsStart()) state = EnemyState::down;
    DisableAgent();
}

void Enemy::SetIsOnBridge(bool isCarried) {
    isOnBridge = isCarried;
    if (isCarried)
        DisableAgent();
    else if (state == EnemyState::idle || state == EnemyState::move)
        EnableAgent();
}

void Enemy::AddGround(SceneObject& ground) {
    if (std::find(grounds.begin(), grounds.end(), &ground) == grounds.end()) grounds.emplace_back(ground);
}

void Enemy::RemoveGround(const SceneObject& ground) {
    // A piece that is switched off or destroyed reports no exit of its own.
    std::erase_if(grounds, [&](const SceneObject* piece) { return !piece || piece == &ground || !piece->IsActive(); });
}

bool Enemy::CheckInGroundStatus(const SceneObject& object) {
    return Physics::Raycast(object.Position() + Up * 0.1f, Down, 3, GameLayers::GroundMask).has_value();
}

/// An agent walks its body, so the body's speed is the agent's too.
float Enemy::GroundSpeed() const { return Length(Flat(body->Velocity())); }

/// Gets it going once it has come to rest and nothing holds it down.
void Enemy::OnCheckEnableAgent() {
    // Switching a volume off raises no exit: the weapon's guard, for one, is off while a skill plays.
    if (!isDownExit && !(downVolume && downVolume->IsLive())) isDownExit = true;
    if (!body->IsSleeping() || GroundSpeed() > StopSpeed) return;
    if (!Player::IsHitDownActive) isDownExit = true;
    if (!isDownExit || downCd > 0 || GetCurEnmeyDownCount() > 0) return;
    if (state != EnemyState::move) SetState(EnemyState::move);
    EnableAgent();
    ai->isPause = false;
}

void Enemy::UpdateWalkAnim() {
    const bool isOnItsFeet = state == EnemyState::idle || state == EnemyState::move;
    const bool isKnocked = state == EnemyState::down || state == EnemyState::hitback;
    if (downCd > 0 || !(isOnItsFeet || isKnocked)) return;

    const float speed = std::max(GroundSpeed(), state == EnemyState::hitback ? agent->speed : 0);
    if (speed <= SlowSpeed) {
        const float rate = SetSlowDownSpeed();
        if (isOnItsFeet && speed > 0) body->SetVelocity(body->Velocity() * rate);
        return;
    }
    PlayMoveAnim();
    UpdateRotateOnAgentDisable();
    const float rate = std::max(speed / animBaseSpeed, 1.0f);
    SetMoveSpeed(isKnocked ? std::min(rate, FastestStumble) : rate);
}

/// Gives the walk clip's new rate.
float Enemy::SetSlowDownSpeed() {
    if (!moveState) return SlowestWalk;
    moveState->speed = Clamp(Lerp(moveState->speed, 0.0f, Clock::Delta() * WalkDecay), SlowestWalk, FastestWalk);
    return moveState->speed;
}

/// While the weapon pushes it along, it turns to face the player.
void Enemy::UpdateRotateOnAgentDisable() {
    const Player* player = Player::Singleton();
    if (isDownExit || agent->IsEnabled() || !player) return;
    const Quat facing = Object().Rotation();
    const Quat wanted = LookAlong(player->Object().Position() - Object().Position(), facing);
    Object().SetRotation(Slerp(facing, wanted, TurnRateWhileHeld * Clock::PhysicsStep));
}

void Enemy::PlayInit() {
    if (anim) anim->Play(EnemyClips::Stand);
}

void Enemy::PlayMoveAnim(float fadeLength) {
    if (!anim || !ai || !ai->IsHeadingSomewhere() || anim->Playing() == moveState) return;
    PlayAnim(EnemyClips::Walk, {}, fadeLength);
}

void Enemy::ToWalkAnim() {
    if (IsStart() && state != EnemyState::struggle) PlayMoveAnim();
}

void Enemy::SetMoveSpeed(float rate) {
    if (moveState) moveState->speed = rate;
}

void Enemy::Test() {
    if (anim) anim->Play(anim->IsPlaying(EnemyClips::Stand) ? EnemyClips::Walk : EnemyClips::Stand);
}
