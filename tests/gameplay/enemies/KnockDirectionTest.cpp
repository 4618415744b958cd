#include <gtest/gtest.h>

#include "gameplay/enemies/KnockDirection.h"

using namespace engine;

TEST(KnockDirectionTest, ABlowIsBentTowardThePlayersFacing) {
    struct Case {
        float bearing, least, most;  // Of the enemy and of its flight, from the player's facing.
        bool mayStray;
    };
    const Case cases[] = {
        {15, 0, 0, false}, {30, -2, 2, false}, {-30, -2, 2, false}, {60, 14, 33, true}, {-60, -27, -8, true}};
    const float facing = 110;
    const Pose player{{3, 0, 4}, AngleAxis(facing, Up)};
    const int blows = 1000;

    for (const auto& [bearing, least, most, mayStray] : cases) {
        const Vec3 enemy = player.ToWorld(AngleAxis(bearing, Up) * Forward);
        int strays = 0;
        for (int blow = 0; blow < blows; ++blow) {
            const float flight = DeltaAngle(facing, Bearing(KnockDirection(player, enemy)));
            if (std::abs(flight - bearing) < 0.01f)
                ++strays;
            else
                ASSERT_NEAR(flight, (least + most) / 2, (most - least) / 2 + 0.01f) << bearing;
        }
        EXPECT_NEAR(strays, mayStray ? blows / 10 : 0, mayStray ? 30 : 0) << bearing;
    }
}
