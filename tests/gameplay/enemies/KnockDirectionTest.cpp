#include <gtest/gtest.h>

#include "gameplay/enemies/KnockDirection.h"

using namespace engine;

TEST(KnockDirectionTest, ABlowIsBentTowardThePlayersFacing) {
    struct Case {
        float bearing, least, most;  // Of the enemy and of its flight, from the player's facing.
        float sideShare;             // Of the blows on which the enemy is beyond the drawn limit, at the side.
    };
    const Case cases[] = {{15, 0, 0, 0},      {30, -2, 2, 0},  {-30, -2, 2, 0},  {40, -2, 13, 0.5f},
                          {-40, -7, 7, 0.5f}, {60, 14, 33, 1}, {-60, -27, -8, 1}};
    const float facing = 110;
    const Pose player{{3, 0, 4}, AngleAxis(facing, Up)};
    const int blows = 1000;

    for (const auto& [bearing, least, most, sideShare] : cases) {
        const Vec3 enemy = player.ToWorld(AngleAxis(bearing, Up) * Forward);
        int strays = 0;
        for (int blow = 0; blow < blows; ++blow) {
            const float flight = DeltaAngle(facing, Bearing(KnockDirection(player, enemy)));
            if (std::abs(flight - bearing) < 0.01f)
                ++strays;
            else
                ASSERT_NEAR(flight, (least + most) / 2, (most - least) / 2 + 0.01f) << bearing;
        }
        // One blow in ten at the side goes straight away from the player.
        EXPECT_NEAR(strays, sideShare * blows / 10, sideShare > 0 ? 30 : 0) << bearing;
    }
}
