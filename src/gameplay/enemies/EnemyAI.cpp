/*
 * Decides when an enemy wakes, where it goes and when it gives up. Every `aiInterval` the physics
 * step either watches for the player or moves the enemy on, by agent over the mesh or by velocity
 * on a moving platform. Two states must agree: this component's own says what it is after, while
 * the enemy's has to be `move` for it to walk. `SetDes` is where agent destinations are set, safe
 * areas respected and lost targets dropped.
 */
#include "gameplay/enemies/EnemyAI.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;
using EnemyState = Enemy::EnemyState;

namespace {

constexpr float Arrived = 0.1f;
constexpr float ArrivedOnBridge = 0.2f;
constexpr float FlankingDistance = 2.5f;  ///< From here on it looks for a way round the weapon.
constexpr float WeaponClearance = 0.1f;

// At the point outside a safe area, by the length of the path that is left.
constexpr float WaitingDistance = 2;
constexpr float StoppingDistance = 1.5f;
constexpr float StoppingSpeed = 0.1f;

/// Where enemies gather while the player stands in a safe area; nothing anywhere else.
const SceneObject* SafeAreaTarget() {
    // Null also when the player is in a safe area that has no gathering point; the chase then goes
    // on as usual.
    const Player* player = Player::Singleton();
    return player && player->isInSafeArea ? player->safeAreatarget.Get() : nullptr;
}

}  // namespace

void EnemyAI::OnStart() { EventDispatcher::Singleton().AddListener(EventID::GameOver, {this, &EnemyAI::OnGameOver}); }

void EnemyAI::OnPhysicsStep() {
    // These returns come before the timer, so a paused or switched-off enemy saves up no thinking
    // time.
    if (isPause || state == EnemyAIState::invalid || !unit || unit->state == EnemyState::invalid) return;
    if (!BrakGameCtr::Singleton().IsRunning()) return;
    curAiTime += Clock::PhysicsStep;
    if (curAiTime < aiInterval) return;
    curAiTime = 0;

    const Player* player = Player::Singleton();
    if (!player || !player->IsStart()) return;
    // Waking changes both states, so the chase below can begin within the same decision.
    if (state == EnemyAIState::start && IsInAttack()) Wake(*player);
    if (unit->state != EnemyState::move) return;
    if (state == EnemyAIState::followTarget) UpdateFollowTarget();
    if (state == EnemyAIState::backBirthplace) UpdateMoveBack();
}

bool EnemyAI::IsInAttack() const {
    const Player* player = Player::Singleton();
    return player && player->IsStart() && Distance(player->Object().Position(), Object().Position()) <= attackDis;
}

void EnemyAI::Wake(const Player& player) {
    // Puts the body to rest before the agent takes over, and drops any old path so that the chase
    // starts afresh.
    unit->body->Sleep();
    target = player.followNode;
    StartAgent();
    state = EnemyAIState::followTarget;
    if (unit->state == EnemyState::idle) unit->SetState(EnemyState::move);
}

void EnemyAI::UpdateFollowTarget() {
    if (unit->isOnBridge)
        UpdateFollowTargetByTranslate();
    else
        UpdateFollowTargetByAgent();
}

// Without a target the offset is zero, which the callers that test its length take as having
// arrived.
Vec3 EnemyAI::OffsetToTarget() const { return target ? Flat(target->Position() - Object().Position()) : Zero; }

void EnemyAI::UpdateFollowTargetByTranslate() {
    // A velocity move scales its speed by the time step: aboard, an enemy all but stands and rides along.
    if (const Vec3 offset = OffsetToTarget(); Length(offset) > ArrivedOnBridge)
        unit->MoveByVelocitySpeed(offset, unit->velocitySpeed);
}

void EnemyAI::UpdateFollowTargetByAgent() {
    if (!target) return;
    if (unit->isAIMoveBack) {
        const SceneObject* backNode = WayRoundTheWeapon();
        // Flanking enemies set a destination even when they are already close; the others stop
        // asking within 0.1.
        SetDes(backNode ? backNode->Position() : target->Position());
    } else if (Length(OffsetToTarget()) > Arrived) {
        SetDes(target->Position());
    }
}

/// The nearer of the player's back nodes when the weapon is in the way, else nothing.
const SceneObject* EnemyAI::WayRoundTheWeapon() const {
    const Vec3 offset = OffsetToTarget();
    const Vec3 position = Object().Position();
    const Player* player = Player::Singleton();
    if (!player || !player->backLeftNode || !player->backRightNode) return nullptr;
    // The offset points from enemy to target, so a negative product means the enemy is in front.
    // With the target facing z, an enemy 2 ahead has offset z -2 and goes on; one 2 behind has +2
    // and needs no way round.
    if (Length(offset) > FlankingDistance || Dot(target->Facing(), offset) >= 0) return nullptr;
    // Sweeps the enemy's own width plus a margin, so a radius of 0.3 tests 0.4. It comes last,
    // after the cheaper tests have ruled out most cases.
    if (!Physics::CheckCapsule(position, target->Position(), unit->bodyRadius + WeaponClearance, GameLayers::WeaponMask,
                               Triggers::Ignore))
        return nullptr;

    const SceneObject* left = player->backLeftNode;
    const SceneObject* right = player->backRightNode;
    return Distance(position, left->Position()) < Distance(position, right->Position()) ? left : right;
}

void EnemyAI::SetDes(Vec3 pos) {
    NavAgent& agent = *unit->agent;
    // Off the mesh nothing changes, neither the path nor the waiting flag.
    if (!agent.IsOnMesh()) return;
    const SceneObject* gatheringPoint = SafeAreaTarget();
    // Replaces the target before the distance is measured, so giving up is judged by the way to
    // the gathering point.
    if (gatheringPoint) pos = gatheringPoint->Position();

    const float distance = Distance(Object().Position(), pos);
    // At least 12, against a default waking distance of 6: between the two a chase goes on, but a
    // watching enemy does not start one.
    if (distance > static_cast<float>(lostTargetDistance)) return SetStateToCheck();

    if (distance > Arrived) {
        // Also once the player has left the safe area, or those that had stopped there would stand for ever.
        agent.isStopped = false;
        if (gatheringPoint) isSafePause = false;
    } else if (gatheringPoint && (isSafePause || agent.RemainingDistance() <= WaitingDistance)) {
        isSafePause = true;
        // Waiting and stopping are separate steps. With 1.8 of path left it waits but the agent
        // still runs; it stops at 1.5 or less, once the body has slowed to 0.1.
        if (Length(unit->body->Velocity()) <= StoppingSpeed && agent.RemainingDistance() <= StoppingDistance)
            agent.isStopped = true;
        return;
    }
    agent.SetDestination(pos);
    unit->ToWalkAnim();
}

void EnemyAI::UpdateMoveBack() {
    const Vec3 offset = Flat(birthplace - Object().Position());
    if (Length(offset) > Arrived)
        unit->Move(offset, Clock::Delta());
    else
        StopAI();
}

void EnemyAI::StartAgent() {
    if (!unit->agent->IsOnMesh()) return;
    unit->agent->ResetPath();
    unit->agent->isStopped = false;
}

void EnemyAI::StopAgentMove() {
    if (!unit->agent->IsOnMesh()) return;
    unit->agent->isStopped = true;
    unit->agent->ResetPath();
}

void EnemyAI::StartMove() {
    // Knocked, held, firing and dead enemies keep their state, so a game start cannot cut those
    // short.
    if (unit->state != EnemyState::idle && unit->state != EnemyState::move) return;
    unit->agent->isStopped = false;
    unit->SetState(EnemyState::move);
}

void EnemyAI::StopAIMove() {
    if (!unit) return;
    if (unit->agent && unit->agent->IsEnabled()) unit->agent->isStopped = true;
    // The AI's own state and target stay, so `StartMove` can later resume the same chase.
    unit->SetState(EnemyState::idle);
}

// Goes back to watching. The enemy's own state stays `move`, so it can wake again without passing
// through `idle`.
void EnemyAI::SetStateToCheck() {
    StartAI();
    StopAgentMove();
}

void EnemyAI::Reset() {
    StopAI();
    target = nullptr;
    isSafePause = true;
    isPause = false;
    curAiTime = 0;
}

void EnemyAI::LookAtTarget(Vec3 point) { Object().Face(Flat(point - Object().Position())); }

std::optional<Vec3> EnemyAI::FindPos() const {
    // The cast comes before the division, so a draw of 30 gives a step of 0.3 and not 0.
    const float step = static_cast<float>(Random().Int(15, 50)) / 100;
    const Vec3 point = Object().Position() + Normalized(OffsetToTarget()) * step;
    if (!Physics::Raycast(point, Down, 0.1f, GameLayers::GroundMask)) return {};
    return point;
}
