#pragma once

#include <array>

#include "engine/core/Fields.h"

/// The motion that a skill gives a hit volume. Those without a comment leave it where it is.
enum class BulletAnimType {
    moveWithWeapon = 1,
    moveStraight = 2,  ///< A thrust that moves with the player.
    fall = 3,
    rotateAroundRole = 4,  ///< The role spins, and the volume with it.
    moveStraightWithRotate = 5,
    moveCurveWithRotate = 6,          ///< The weapon model is flung out and back along an arc.
    moveThreeWeaponRotateFollow = 7,  ///< Three copies circle the player.
    moveStraightDismiss = 8,          ///< A ring of copies flies out.
    moveStraightInWorld = 9,          ///< A throw that stays on its line.
};

constexpr auto NamesOf(BulletAnimType) {
    using enum BulletAnimType;
    return std::to_array<engine::EnumName<BulletAnimType>>(
        {{"moveWithWeapon", moveWithWeapon},
         {"moveStraight", moveStraight},
         {"fall", fall},
         {"rotateAroundRole", rotateAroundRole},
         {"moveStraightWithRotate", moveStraightWithRotate},
         {"moveCurveWithRotate", moveCurveWithRotate},
         {"moveThreeWeaponRotateFollow", moveThreeWeaponRotateFollow},
         {"moveStraightDismiss", moveStraightDismiss},
         {"moveStraightInWorld", moveStraightInWorld}});
}
