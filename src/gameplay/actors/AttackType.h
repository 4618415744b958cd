#pragma once

#include <array>

#include "engine/core/Fields.h"

/// What a hit volume does to whoever touches it.
enum class AttackType {
    xifu = 1,             ///< Draws enemies onto the weapon.
    brakStraight = 2,     ///< Shoves them roughly the way the player faces.
    hitDown = 3,          ///< Knocks them down.
    dead = 4,             ///< Kills, the player too.
    brakByDirection = 8,  ///< Shoves them straight away from the volume.
    disableAgent = 9,     ///< Stops them where they are.
};

constexpr auto NamesOf(AttackType) {
    using enum AttackType;
    return std::to_array<engine::EnumName<AttackType>>({{"xifu", xifu},
                                                        {"brakStraight", brakStraight},
                                                        {"hitDown", hitDown},
                                                        {"dead", dead},
                                                        {"brakByDirection", brakByDirection},
                                                        {"disableAgent", disableAgent}});
}
