#pragma once

#include "engine/core/Math.h"

/// The way that a blow sends an enemy. It is bent toward the player's facing, so that a crowd goes over the edge that
/// the player aims at; only now and then does one at the side fly straight away. Its length means nothing.
engine::Vec3 KnockDirection(const engine::Pose& player, engine::Vec3 enemyPosition);
