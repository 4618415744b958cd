/*
 * Switches a bridge part when the kill event names its own sub-level.
 */
#include "gameplay/flow/BridgePart.h"

#include "engine/scene/SceneObject.h"
#include "framework/core/EventDispatcher.h"

void BridgePart::SwitchWhenCleared(bool isShown) {
    isShownWhenCleared = isShown;
    EventDispatcher::Singleton().RenewListener(EventLevelID::KillAllMonster, {this, &BridgePart::OnKillAllMonster});
}

void BridgePart::OnKillAllMonster(int, const std::any& index) {
    // The event must carry an int, or the cast throws.
    if (std::any_cast<int>(index) == levelIndex) Object().SetActive(isShownWhenCleared);
}
