#pragma once

#include <string>

#include "engine/scene/Component.h"

/// Lets the player's object choose the effect that shows where it dies.
class PlayerConfig final : public engine::Component {
public:
    std::string dieEftName = "effect_die_01";

    void Describe(engine::Fields& fields) override { fields("dieEftName", dieEftName); }
};
