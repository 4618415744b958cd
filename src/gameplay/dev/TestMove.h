#pragma once

#include "engine/scene/Component.h"

/// For developer scenes: marks an object for trials of movement. It does nothing by itself.
class TestMove final : public engine::Component {};
