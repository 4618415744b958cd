/*
 * Puts the player back into the same level after a death. Continue saves, announces the event,
 * resets the state and shows the play page, then HandlePlayerAndCameraStart places the player and
 * the camera. The place is the bridge into the current sub-level or, without one, ground found
 * near the point the camera frames.
 */
#include "data/player/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "framework/core/EventDispatcher.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/Player.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;

namespace {

constexpr float InvulnerableSeconds = 2;
constexpr int SearchTries = 30;
constexpr float SearchRadius = 3;

}  // namespace

void BrakGameCtr::Continue() {
    GameData::Singleton().Save();
    EventDispatcher::Singleton().DispatchEvent(EventID::GameContinue);
    player->StopMove();
    SetStartState();
    // Keeps the start flight from playing at the next GameStart.
    isPlayCamera = false;
    TellMainWindow(MainMessage::ShowPlay);
    HandlePlayerAndCameraStart();
}

void BrakGameCtr::HandlePlayerAndCameraStart() {
    player->StartPlay(GetConfigContinuePos());
    player->SetUndeadTime(InvulnerableSeconds);
    CameraCtr::Singleton()->ContinueCamera();
}

Vec3 BrakGameCtr::GetConfigContinuePos() const {
    const SceneObject* bridge = BridgeInto(curLevelIndex);
    if (!bridge) return GetValidContinuePos();
    Log::Error("curLevelIndex:{}", curLevelIndex);
    for (const auto& [index, listed] : birthList) Log::Error("item:{} {}", index, listed ? listed->name : "");
    // Only the height comes from the player's start position; the rest is the bridge's.
    return Flat(bridge->Position()) + Up * player->startPos.y;
}

Vec3 BrakGameCtr::GetValidContinuePos() const {
    const CameraCtr& camera = *CameraCtr::Singleton();
    const Vec3 framed = Flat(camera.Object().Position() - camera.offset) + Up * player->startPos.y;
    if (checkPos(framed)) return framed;
    // Tries up to 30 random points within 3 units at the same height. If none has ground, the
    // framed point is returned unchecked.
    for (int i = 0; i < SearchTries; ++i)
        if (const Vec3 near = framed + Flat(Random().InsideUnitSphere()) * SearchRadius; checkPos(near)) return near;
    return framed;
}

// Casts from one unit above to one below, so deeper ground does not count.
bool BrakGameCtr::checkPos(Vec3 pos) {
    return Physics::Linecast(pos + Up, pos + Down, GameLayers::GroundMask).has_value();
}
