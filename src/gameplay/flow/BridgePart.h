#pragma once

#include <any>

#include "engine/scene/Component.h"

/// A part of a bridge that belongs to the sub-level in front of that bridge.
class BridgePart : public engine::Component {
public:
    int levelIndex = 2;  ///< Set by the bridge's pass trigger.

protected:
    /// From now on its object is switched to `isShown` when all enemies of its sub-level are defeated.
    void SwitchWhenCleared(bool isShown);

private:
    void OnKillAllMonster(int evtId, const std::any& index);

    bool isShownWhenCleared = false;
};
