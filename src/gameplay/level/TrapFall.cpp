/*
 * Puts an enemy that enters the trigger during a running game into its dead state, gives it a
 * `downCd` of two seconds and turns off its collider and agent.
 */
#include "gameplay/level/TrapFall.h"

#include "engine/physics/CapsuleCollider.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

namespace {

constexpr float FallSeconds = 2;

}  // namespace

void TrapFall::RebuildSurface() {
    if (surface) surface->Build();
}

void TrapFall::OnTriggerEnter(Collider& other) {
    Enemy* enemy = other.Object().Get<Enemy>();
    if (!enemy || !BrakGameCtr::Singleton().IsRunning()) return;
    enemy->HandleDeadState();
    enemy->downCd = FallSeconds;
    // A disabled collider makes no new contacts, so the same one does not set this off twice.
    other.SetEnabled(false);
    Tweens::DelayedCall(FallSeconds, {enemy, [enemy] { enemy->downCd = 0; }}).BindTo(this);
    enemy->DisableAgent();
}
