#pragma once

#include "engine/scene/Component.h"

/// Marks a volume that falling enemies pass through, for whoever reads the template.
class FallEnemyGround final : public engine::Component {};
