#pragma once

#include "engine/scene/Component.h"

/// Marks an object as no ground to stand on, for whoever reads the template.
class NoGroundTag final : public engine::Component {};
