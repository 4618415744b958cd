#pragma once

#include "gameplay/flow/BridgePart.h"

/// Marks a door into the next sub-level, which the pass trigger opens.
class StartDoorMono final : public BridgePart {};
