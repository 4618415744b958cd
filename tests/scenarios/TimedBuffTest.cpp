#include "gameplay/actors/Player.h"
#include "support/ScreenTest.h"

namespace {

using TimedBuff = ScreenTest;

TEST_F(TimedBuff, OutlivesTheProgramAndEndsOnTimeEvenUnderAnotherScreen) {
    options.overrides = {"BuffConfig.ShowBuffWeight=100",
                         R"(BuffConfig.items=[{"type": "speedup", "time": 120, "value": 2}])"};
    StartAtLevel(11);
    // Over the edge and back to the home page, where the offer is taken in the twelfth second.
    const engine::Json left = PlayEarlierRun(R"(wait 1
        down 270 600
        move 500 600 0.1
        wait 8.9
        up
        tap GameEndWindow/restartBtn
        wait 1
        tap MainWindow/buffComp/adBtn
        wait 0.2)");
    ASSERT_EQ(left["buffs"].Items().size(), 1u);

    clock = "2030-01-15T12:01:51";
    Play("wait 0.1");
    EXPECT_EQ(Player::Singleton()->addSpeed, 2);
    EXPECT_EQ(TextOf("MainWindow/buffList/0/timeTxt"), "00:20");

    Play("tap MainWindow/main/shopBtn\nclock 10\nwait 9");
    EXPECT_EQ(State()["buffs"].Items().size(), 1u);
    Play("wait 1.5");
    EXPECT_EQ(State()["buffs"].Items().size(), 0u);
    EXPECT_EQ(Player::Singleton()->addSpeed, 0);
}

}  // namespace
