/*
 * Handles the death of an actor on entry and without delay: an enemy takes its dead state before
 * its UI is dealt with.
 */
#include "gameplay/level/HandleDeadUITrigger.h"

#include "engine/physics/Collider.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"

using namespace engine;

void HandleDeadUITrigger::OnTriggerEnter(Collider& other) {
    if (Enemy* enemy = other.Object().Get<Enemy>()) {
        enemy->HandleDeadState();
        enemy->HandleDeadUI();
    } else if (Player* player = other.Object().Get<Player>()) {
        player->HandleDeadUI();
    }
}
