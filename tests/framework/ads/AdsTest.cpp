#include "data/player/GameData.h"
#include "data/tags/Config.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/OfferWallSdk.h"
#include "engine/sdk/RecordingStandIns.h"
#include "framework/ads/AdSdkManager.h"
#include "framework/ads/AdsIDs.h"
#include "framework/ads/AnalyticsManager.h"
#include "framework/ads/AttributionUtil.h"
#include "framework/ads/OfferWallManager.h"
#include "framework/tuning/BuildSettings.h"
#include "framework/tuning/Tools.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

using namespace engine;
using AdStandIn::Outcome;
using testing::ElementsAre;

namespace {

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        LoadShippedTables();
        Make(R"({"name": "ads", "components": {"Config": {}, "EditorAdManager": {}, "MediationManager": {}}})");
        AdStandIn::SetOutcome(Outcome::Reward);
    }

    void StartService() {
        AdSdkManager::Instance().Init();
        RunFrames(2);
    }

    // Texts are joined in the order of the calls and bring their own spaces: "fail " and "close"
    // give "fail close".
    Action Note(const char* what) {
        return {this, [this, what] { heard += what; }};
    }

    /// The callbacks that a request runs, in order.
    std::string Video() {
        Tools::ShowReward(AdRow::Continue, Note("success "), Note("fail "), Note("close"));
        RunFrames(1);
        return std::exchange(heard, "");
    }

    std::string Interstitial() {
        // A refused request returns false, and that is told apart from one that ran and called
        // back.
        if (!Tools::ShowInterstitial(AdRow::NextLevel, Note("success "), Note("fail "), Note("close")))
            return "held back";
        RunFrames(1);
        return std::exchange(heard, "");
    }

    std::string heard;
    MediationSdk& sdk = MediationSdk::Instance();
};

TEST_F(AdsTest, EachCallbackOfAVideoRunsAtMostOnce) {
    StartService();
    for (const auto& [outcome, callbacks] : {std::pair{Outcome::Skip, "close"},
                                             {Outcome::Fail, "fail close"},
                                             {Outcome::Unready, "fail close"},
                                             {Outcome::Reward, "success close"}}) {
        AdStandIn::SetOutcome(outcome);
        EXPECT_EQ(Tools::IsAdReady(AdRow::Continue), outcome != Outcome::Unready);
        EXPECT_EQ(Video(), callbacks);
    }
    // Events that come after the request has ended run no callback. The log still counts this
    // reward beside the real one, hence 2.
    sdk.onVideoRewarded("");
    sdk.onVideoClosed("");
    EXPECT_EQ(heard, "");
    EXPECT_EQ(TimesLogged("[MediationManager] adEvent RewardedVideoAdRewardedEvent"), 2);
    EXPECT_FALSE(Tools::IsAdReady(99));
}

TEST_F(AdsTest, TheFirstLaunchHasThreeMinutesWithoutInterstitials) {
    GameData::Singleton().isFirstLaunch = true;
    StartService();
    // 179 s is still inside the 180 s, and two more seconds pass the limit.
    RunSeconds(179);
    EXPECT_EQ(Interstitial(), "held back");
    RunSeconds(2);
    EXPECT_EQ(Interstitial(), "success close");
}

TEST_F(AdsTest, InterstitialsWaitNinetySecondsAfterTheLatestAd) {
    StartService();
    EXPECT_EQ(Interstitial(), "success close");
    RunSeconds(89);
    EXPECT_EQ(Interstitial(), "held back");
    RunSeconds(2);
    EXPECT_EQ(Interstitial(), "success close");

    // The video is asked for 60 s after the interstitial, so 89 s later about 149 s have passed
    // since that one. Being held back shows that the video restarted the 90 s.
    RunSeconds(60);
    AdStandIn::SetOutcome(Outcome::Unready);
    Video();
    AdStandIn::SetOutcome(Outcome::Fail);
    RunSeconds(89);
    EXPECT_EQ(Interstitial(), "held back") << "even a video that never showed starts the cool-down anew";
    RunSeconds(2);
    EXPECT_EQ(Interstitial(), "fail close");
}

TEST_F(AdsTest, AnInterstitialThatIsNotReadyStartsNoCoolDown) {
    StartService();
    AdStandIn::SetOutcome(Outcome::Unready);
    EXPECT_EQ(Interstitial(), "held back");
    AdStandIn::SetOutcome(Outcome::Reward);
    // With ads disabled a request is answered by "close" alone. That it gets through shows that
    // the unready one started no wait, and the refusal after it shows that this one did.
    AdSdkManager::Instance().disableAd = true;
    EXPECT_EQ(Interstitial(), "close");
    EXPECT_EQ(Interstitial(), "held back");
}

TEST_F(AdsTest, TheOfflineServiceNeverRewards) {
    // Set before the start, so that the offline service takes over: interstitials succeed, while a
    // video claims to be ready and then fails. The log is compared as a whole, so a line from
    // another service would fail the test.
    Config::Instance()->UseAd = false;
    StartService();
    EXPECT_TRUE(Tools::IsAdReady(AdRow::Continue));
    EXPECT_EQ(Interstitial(), "success close");
    EXPECT_EQ(Video(), "fail close");
    EXPECT_THAT(log, ElementsAre("EditorAdManager init...."));
}

TEST_F(AdsTest, AFailedBannerIsLoadedAgainAndStaysHiddenIfItWasHidden) {
    StartService();
    EXPECT_TRUE(AdStandIn::IsBannerShown());
    AdSdkManager::Instance().HideBanner("");
    // Cleared so that the load made at the start is not counted below.
    log.clear();

    sdk.onBannerLoadFailed("8678", "no fill");
    // The next attempt comes 15 s after the failure: not yet at 14.9 s, but done by 15.1 s.
    RunSeconds(14.9);
    EXPECT_EQ(TimesLogged("do Load banner, id:8678"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(TimesLogged("Load banner success"), 1);
    EXPECT_FALSE(AdStandIn::IsBannerShown());

    AdSdkManager::Instance().ShowBanner("", AdBannerPosition::BOTTOM);
    EXPECT_TRUE(AdStandIn::IsBannerShown());
}

TEST_F(AdsTest, TheServicesStartOnceInOrderAndKeepTheirKeysOutOfTheLog) {
    // The three keys share the word "secret", so one search of the log covers them all.
    BuildSettings::Instance() = {.mediationKey = "secret1", .offerWallKey = "secret2", .attributionKey = "secret3"};
    StartService();
    // Started a second time on purpose: the calls recorded below must still appear once.
    StartService();
    AttributionUtil attribution;
    attribution.init();

    EXPECT_THAT(RecordingStandIns::Calls(),
                ElementsAre("offer wall debug true", "offer wall init", "attribution oaid true",
                            "attribution imei true", "attribution init", "attribution event start_app device_id=local",
                            "attribution start", "attribution event init device_id=local"));
    EXPECT_EQ(TimesLogged("secret"), 0);

    OfferWallManager::Manager().AddCallBackEvent();
    OfferWallSdk::Instance().onIconLoadFailed("p1", "no fill");
    OfferWallSdk::Instance().onRewards({});
    EXPECT_EQ(TimesLogged("IconLoadFailedEvent p1 no fill"), 1);
    EXPECT_EQ(TimesLogged("GetRewardEvent"), 9);
}

TEST_F(AdsTest, AnalyticsEventsAreNamedByTheirKeysAndValues) {
    // Arguments are read in pairs of key and value. The level and the mode become part of the
    // event name, while 41.7 is rounded to 42 and sent as a number. 5.0 is no text and cannot be a
    // key, so its pair is logged and left out. A key without a value, as in "quit", leaves the
    // bare event.
    AnalyticsManager::LogEvent("win", {"levelId", 3.0, "time", 41.7, "mode", "gold", 5.0, "no key"});
    AnalyticsManager::LogEvent("quit", {"alone"});
    EXPECT_THAT(RecordingStandIns::Calls(), ElementsAre("analytics event win:levelId:3", "analytics event win:time 42",
                                                        "analytics event win:mode:gold", "analytics event quit"));
    EXPECT_EQ(TimesLogged("not a text"), 1);
}

}  // namespace
