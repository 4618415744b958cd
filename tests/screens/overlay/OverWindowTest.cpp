/*
 * Checks the overlay page on which coins fly to the counters of the main screen, and the closing
 * of the splash. Coins are added as children of the page behind its own two counters, so a test
 * counts those in flight by the number of children.
 */
#include "data/tags/PropInfo.h"
#include "framework/tuning/Tools.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct Overlay : ScreenTest {
    static constexpr int CounterCount = 2;
    static constexpr Vec2 Start{300, 900};

    ui::Panel& Page() { return *At("OverWindow/goldBtn").Parent(); }
    int CoinsInFlight() { return Page().ChildCount() - CounterCount; }
};

TEST_F(Overlay, EachCoinLandsOnItsOwnCounterOfTheMainScreenAndPopsTheGold) {
    options.width = 450;  // Taller than the design, which the counters must follow alike.
    Play("wait 1\ndown 200 500\nup");
    const std::pair<int, const char*> cases[] = {{TagID::Gold, "MainWindow/goldBtn/icon"},
                                                 {TagID::GreenCoin, "MainWindow/greenCoin2Btn/n3"}};
    for (const auto& [tag, counter] : cases) {
        Play("wait 0.5");
        Tools::SendFlyGoldUIPos(PropInfo{Start, {.id = tag}});
        ASSERT_EQ(CoinsInFlight(), 1);
        // The first child after the counters is the new coin. The Ref turns empty when the coin is
        // removed, which ends the loop with its last place kept.
        const Ref<ui::Object> coin = Page().ChildAt(CounterCount);
        Vec2 lastSeen{};
        for (int frame = 0; coin && frame < 200; ++frame, Game().stage.RunFrames(1)) lastSeen = coin->GlobalCenter();
        EXPECT_EQ(CoinsInFlight(), 0);
        EXPECT_LT(Distance(lastSeen, At(counter).GlobalCenter()), 35) << counter;
        Play("wait 0.05");
        EXPECT_NE(At("MainWindow/goldBtn/title").Scale().x, 1);
    }
}

TEST_F(Overlay, AShowerLeavesOneCoinAtATimeAndOtherRecordsFlyNothing) {
    Play("wait 1");
    Tools::SendFlyGoldUIPos(PropInfo{Start, {.id = TagID::Hostage}});
    EXPECT_EQ(CoinsInFlight(), 0);

    Tools::SendFlyMultGoldUIPos(Start);
    Play("wait 0.2");
    // Coins leave one after another: 3 are in flight after 0.2 s and 10 after 0.75 s.
    EXPECT_EQ(CoinsInFlight(), 3);
    Play("wait 0.55");
    EXPECT_EQ(CoinsInFlight(), 10);
    Play("wait 2");
    EXPECT_EQ(CoinsInFlight(), 0);
}

TEST_F(Overlay, TheSplashGivesWayAfterTwoSeconds) {
    Play("wait 1");
    for (const char* name : {"SelectModeWindow", "SplashWindow"})
        ASSERT_TRUE(UIManager::Singleton().OpenWindow(name, UILayer::HUD)->ContentPane()) << name;
    Play("wait 1.9");
    EXPECT_TRUE(IsShown("SplashWindow"));
    // 1.9 s and 0.2 s make 2.1 s, just past the splash's two seconds.
    Play("wait 0.2");
    EXPECT_FALSE(IsShown("SplashWindow"));
}

}  // namespace
