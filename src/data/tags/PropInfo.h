#pragma once

#include "data/tags/DataComponent.h"
#include "engine/core/Math.h"

/// A request to fly coins across the screen to their counter.
struct PropInfo {
    engine::Vec2 uiPos{};      ///< Where they start.
    DataComponent::Data data;  ///< What was collected: its id tells gold from green coins.
};
