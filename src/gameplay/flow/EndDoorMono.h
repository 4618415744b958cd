#pragma once

#include "gameplay/flow/BridgePart.h"

/// The door that bars the way out of a sub-level until its enemies are defeated.
class EndDoorMono final : public BridgePart {
    void OnStart() override { SwitchWhenCleared(false); }
};
