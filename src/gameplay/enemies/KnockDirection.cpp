/*
 * Measures the enemy's bearing in the player's own frame, picks one of three cases by its size,
 * and turns the result back into world space.
 */
#include "gameplay/enemies/KnockDirection.h"

#include "engine/core/Random.h"

using namespace engine;

namespace {

// Bearings from the player's facing, in degrees.
constexpr float DeadAhead = 20;
constexpr int NarrowestLimit = 35;  ///< Beyond the limit an enemy is at the side.
constexpr int WidestLimit = 44;
constexpr float Scatter = 2;
constexpr float SideScatter = 8;

constexpr int StrayPercent = 10;

}  // namespace

Vec3 KnockDirection(const Pose& player, Vec3 enemyPosition) {
    const Vec3 away = enemyPosition - player.position;
    const Vec3 local = Inverse(player.rotation) * away;
    const float bearing = Bearing(local);
    // Rolled anew for each blow, so the border between front and side is not sharp.
    const auto limit = static_cast<float>(Random().Int(NarrowestLimit, WidestLimit + 1));
    const bool strays = Random().Int(1, 100) <= StrayPercent;
    const auto turnedBack = [&](float least, float most) {
        return player.rotation * (AngleAxis(-Random().Float(least, most), Up) * local);
    };

    if (std::abs(bearing) > limit) {
        const float signedLimit = std::copysign(limit, bearing);
        // With a limit of 40, an enemy at bearing 60 is turned back by 32 to 42 degrees and flies
        // off at 18 to 28.
        return strays ? away : turnedBack(signedLimit - SideScatter, signedLimit + Scatter);
    }
    // Turned back by nearly its whole bearing, so an enemy at 30 ends within 2 degrees of the
    // player's facing.
    if (std::abs(bearing) > DeadAhead) return turnedBack(bearing - Scatter, bearing + Scatter);
    return player.rotation * Forward;
}
