/*
 * Runs an enemy's life: setting it up for each spawn, switching its state, and the periodic checks
 * while it plays. `Init` prepares components and settings, then either starts play or hides the
 * enemy until its birth clip. From there `SetState` is the hub: each state decides whether the
 * agent, the AI and the contact damage run. The physics step drives the checks for death, suction,
 * knocks and walking, in that order.
 */
#include "gameplay/enemies/Enemy.h"

#include <algorithm>

#include "data/player/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/SceneObjectExtension.h"
#include "gameplay/actors/BodyBullet.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyClips.h"
#include "gameplay/enemies/EnemyConfig.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;
using SceneObjectExtension::GetOrAddComponent;

namespace {

constexpr float KnockFade = 0.5f;
/// More contacts than a capsule can have in a crush, so that none of them allocates.
constexpr int ContactRoom = 8;

}  // namespace

void Enemy::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("energy", energy)("aiInterval", aiInterval)("enemySkillId", enemySkillId);
}

void Enemy::Init(int spawnOrder, int subLevel, bool enableEnemy, bool hasBirthAnim) {
    if (isInit) return;
    isInit = true;
    id = spawnOrder;
    levelIndex = subLevel;
    isBirthAnim = hasBirthAnim;
    originParent = Object().Parent();
    // Set directly, because `SetState` and `EnableEnemy` both refuse to bring back an enemy whose
    // last life ended in `dead`.
    state = EnemyState::invalid;
    isInXifu = false;
    isOnBridge = false;
    isDownExit = true;
    birthPosY.reset();
    // The last life's contacts ended without an exit.
    grounds.clear();
    triggerEnemys.clear();

    // The order matters: the settings are written into the AI and the agent, so these must exist,
    // and the speeds below are read from the agent after its configured speed is in.
    InitComp();
    ApplyConfig();
    EventDispatcher::Singleton().RenewListener(EventID::EnemyAllDestroyToCache,
                                               {this, &Enemy::OnEnemyAllDestroyToCache});

    velocitySpeed = agent->speed;
    bodyRadius = col->Radius();
    // A base speed within 0.01 of zero is replaced by 1, as the next line divides by it. The walk
    // rate has a floor of 1: speed 3 over base 2 gives 1.5, speed 1 over base 2 still gives 1.
    SetAnimBaseSpeed(std::abs(animBaseSpeed) <= 0.01f ? 1 : animBaseSpeed);
    SetMoveSpeed(std::max(agent->speed / animBaseSpeed, 1.0f));

    const bool playsAtOnce = enableEnemy || !isBirthAnim;
    EnableEnemy(playsAtOnce);
    if (playsAtOnce)
        PlayInit();
    else
        Object().SetActive(false);
}

void Enemy::InitComp() {
    // `ai` is fetched last and marks this block as done, so a reused enemy skips it. What follows
    // the block is restored for every life.
    if (!ai) {
        SceneObject& self = Object();
        anim = self.GetInChildren<Animation>();
        if (anim) {
            anim->playAutomatically = false;
            anim->Stop();
            moveState = anim->State(EnemyClips::Walk);
        }
        body = GetOrAddComponent<RigidBody>(self);
        col = GetOrAddComponent<CapsuleCollider>(self);
        agent = GetOrAddComponent<NavAgent>(self);
        bodyBullet = GetOrAddComponent<BodyBullet>(self);
        ai = GetOrAddComponent<EnemyAI>(self);
        ai->unit = this;
        ai->SetBirth();
        grounds.reserve(ContactRoom);
        triggerEnemys.reserve(ContactRoom);
    }
    EnableBodyBullet(true);
    DisableAgent();
    col->SetEnabled(true);
    col->SetTrigger(false);
}

void Enemy::ApplyConfig() {
    const auto* config = Object().Get<EnemyConfig>();
    isAIMoveBack = config && config->isAIMoveBack;
    slowDownSpeed = config ? config->slowDownSpeed : 0;
    // The configured distance can only raise the minimum: 8 becomes 12, 20 stays 20. Without a
    // config the minimum holds.
    ai->lostTargetDistance = std::max(config ? config->lostTargetDistance : 0, EnemyAI::MinLostTargetDistance);
    if (!config) return;
    if (config->highSpeeMonster > 0) agent->speed = config->highSpeeMonster;
    if (!config->dieEftName.empty()) dieEftName = config->dieEftName;
}

void Enemy::PlayBirthAnim() {
    if (!isBirthAnim) return;
    Object().SetActive(true);
    PlayAnim(EnemyClips::Enter, {this, &Enemy::PlayInit});
}

// Enabling passes through `idle` and ends in `move`, which `ActiveAI` sets. Disabling leaves the
// AI's own state alone; the `invalid` state here is enough to stop its decisions.
void Enemy::EnableEnemy(bool able) {
    col->SetEnabled(able);
    body->SetKinematic(!able);
    if (IsDead()) return;
    state = able ? EnemyState::idle : EnemyState::invalid;
    if (able) ActiveAI(true);
}

void Enemy::ActiveAI(bool isActive) {
    if (!ai) return;
    ai->SetEnabled(isActive);
    ai->state = isActive ? EnemyAI::EnemyAIState::start : EnemyAI::EnemyAIState::invalid;
    SetState(isActive ? EnemyState::move : EnemyState::invalid);
}

void Enemy::SetState(EnemyState tempState) {
    if (IsDead()) return;
    // The check above lets this run once a life, so neither the energy nor the event is given
    // twice. Listeners are called while `state` still holds the old value.
    if (tempState == EnemyState::dead) {
        if (BrakGameCtr::Singleton().IsRunning()) GameData::Singleton().AddEnergy(energy);
        EventDispatcher::Singleton().DispatchEvent(EventID::UpdateEnemyDead, levelIndex);
    }
    state = tempState;
    switch (state) {
        case EnemyState::invalid:
            DisableAgent();
            PlayInit();
            break;
        case EnemyState::dead:
            HoldStill();
            ResetParent();
            StopAnim();
            break;
        case EnemyState::idle: DisableAgent(); break;
        // Undoes `HoldStill`: of the states here, only this one lets the AI think again.
        case EnemyState::move:
            ai->isPause = false;
            EnableBodyBullet(true);
            break;
        case EnemyState::down:
        case EnemyState::hitback:
            HoldStill();
            PlayAnim(EnemyClips::Down, {this, &Enemy::ToWalkAnim}, KnockFade, true);
            break;
        case EnemyState::fire:
            HoldStill();
            PlayMoveAnim();
            // Has to follow `HoldStill`, which has just switched the contact damage off.
            EnableBodyBullet(true);
            break;
        case EnemyState::struggle:
            HoldStill();
            PlayAnim(EnemyClips::Struggle);
            break;
    }
}

/// It neither walks nor thinks nor hurts.
void Enemy::HoldStill() {
    DisableAgent();
    ai->isPause = true;
    EnableBodyBullet(false);
}

void Enemy::OnPhysicsStep() {
    if (!IsStart() || !BrakGameCtr::Singleton().IsRunning()) return;
    // Runs on each physics step and keeps its own timer; the checks below wait for `aiInterval`.
    OnAttackUpadte();

    curAiTime += Clock::PhysicsStep;
    if (curAiTime < aiInterval) return;
    curAiTime = 0;

    OnDeadCheckUpdate();
    // The check just before may have killed it, and the dead must not reach the suction or knock
    // handling.
    if (IsDead()) return;
    OnXifuUpdate();
    OnDownUpdate();
    // While suction holds it, the agent must stay off and the struggle clip must not give way to
    // walking.
    if (isInXifu) return;
    OnCheckEnableAgent();
    UpdateWalkAnim();
}

void Enemy::ResetParent() {
    if (Object().Parent() != originParent) Object().SetParent(originParent);
    Object().SetLocalScale(One);
}

void Enemy::EnableBodyBullet(bool able) {
    if (bodyBullet) bodyBullet->Enable(able);
}

void Enemy::StopTimer() {
    for (int* timer : {&deadTimer, &downTimer, &hitdownBackTimer}) Tweens::Clear(*timer);
    // Cleared together with the timers, or the enemy would still count as knocked and not walk.
    downCd = 0;
    Tweens::CancelAll(Object());
}

void Enemy::AddRoutine(Routine routine) {
    // The old routine stops even when the enemy is inactive and no new one starts.
    Routines::StopAll(this);
    if (Object().IsActive()) Routines::Start(this, std::move(routine));
}
