/*
 * While a player is in contact with the area, moves the target point to the player's x each frame
 * and leaves its other coordinates alone. The start of a contact hands the target to the player
 * and sets `isFollow`; the end of it takes both back.
 */
#include "gameplay/level/SafeAreaTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "gameplay/actors/Player.h"

using namespace engine;

void SafeAreaTrigger::OnStart() {
    // A target set through the fields wins over the search by name.
    if (!safeAreaTarget) safeAreaTarget = Object().Find("safeAreaTarget");
}

void SafeAreaTrigger::OnFrame() {
    const Player* player = Player::Singleton();
    // No exit comes for a player who dies here.
    isFollow = isFollow && player && player->safeAreatarget == safeAreaTarget;
    // Past this line `player` is not null, because `isFollow` stays true only with a player.
    if (!isFollow || !safeAreaTarget) return;
    Vec3 position = safeAreaTarget->Position();
    position.x = player->Object().Position().x;
    safeAreaTarget->SetPosition(position);
}

void SafeAreaTrigger::OnCollide(Collider& other) {
    Log::Error("safe area triggeer");
    Player* player = other.Object().Get<Player>();
    if (!player) return;
    isFollow = true;
    player->SetSafeAreaTarget(safeAreaTarget, true);
}

void SafeAreaTrigger::OnCollideEnd(Collider& other) {
    Player* player = other.Object().Get<Player>();
    if (!player) return;
    isFollow = false;
    player->SetSafeAreaTarget(nullptr, false);
}
