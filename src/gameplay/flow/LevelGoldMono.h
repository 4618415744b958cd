#pragma once

#include "gameplay/flow/BridgePart.h"

/// The gold that appears on a bridge when the enemies in front of it are defeated.
class LevelGoldMono final : public BridgePart {
    void OnStart() override { SwitchWhenCleared(true); }
};
