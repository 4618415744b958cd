#include "engine/core/Clock.h"
#include "engine/sdk/AdStandIn.h"
#include "framework/ads/AdsIDs.h"
#include "framework/tuning/Tools.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class AdCardTest : public GameTest {
protected:
    AdCardTest() { Play("ads card\nwait 1"); }

    void ShowVideo() {
        Tools::ShowReward(AdRow::Offer, {this, [this] { ++rewards; }});
    }

    int rewards = 0;
};

TEST_F(AdCardTest, AVideoRewardsAfterThreeSecondsOfWatchingWhileTheGameStandsStill) {
    ShowVideo();
    const double gameTime = Clock::GameTime();
    // Only 1 + 1.8 = 2.8 seconds count as watched, as the 10 without focus do not. The 0.3 played
    // below brings it to 3.1, past the 3 needed.
    Play("wait 1\ndown 270 600\nup\nfocus 0\nwait 10\nfocus 1\nwait 1.8");
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(Clock::GameTime(), gameTime);

    Play("wait 0.3");
    EXPECT_EQ(rewards, 1);
    EXPECT_GT(Clock::GameTime(), gameTime);
    EXPECT_EQ(State()["run"].Text(), "Ready") << "the touch on the card reached the home page";
}

TEST_F(AdCardTest, ASkippedVideoGivesNothingAndAnInterstitialWaitsToBeClosed) {
    ShowVideo();
    Play("wait 2.5\ntap Ad/closeBtn\nwait 181");
    EXPECT_EQ(rewards, 0);

    ASSERT_TRUE(Tools::ShowInterstitial(AdRow::NextLevel));
    Play("wait 10");
    EXPECT_TRUE(AdStandIn::IsCardShown());
    Play("tap Ad/closeBtn");
    EXPECT_FALSE(AdStandIn::IsCardShown());
    EXPECT_EQ(TimesLogged("InterstitialAdClosedEvent"), 1);
}

}  // namespace
