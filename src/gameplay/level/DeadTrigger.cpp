/*
 * Tells enemies which pieces of ground they touch, and settles what happens to one when it leaves
 * its last.
 */
#include "gameplay/level/DeadTrigger.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;

namespace {

constexpr float RayLift = 0.1f;
constexpr float SecondsToVanish = 2;

}  // namespace

void DeadTrigger::OnCollide(Collider& other) {
    if (Enemy* enemy = other.Object().Get<Enemy>()) enemy->AddGround(Object());
}

void DeadTrigger::OnCollideEnd(Collider& other) {
    Enemy* enemy = other.Object().Get<Enemy>();
    if (!enemy) return;
    enemy->RemoveGround(Object());
    // This piece has to be removed first, or it would still count as ground here.
    if (enemy->isInXifu || enemy->IsHaveGround()) return;

    // The ray starts 0.1 above the enemy's position, so with dis = 4 it reaches 3.9 below it.
    if (Physics::Raycast(other.Object().Position() + Up * RayLift, Down, dis, GameLayers::GroundMask)) {
        enemy->FallDown();
    } else {
        enemy->HandleDeadState();
        enemy->DelayHandleDeadUI(SecondsToVanish);
    }
}
