/*
 * Passes ad requests on to the mediation SDK and turns its events back into the callbacks of the
 * request. Init starts the SDK and subscribes the handlers, so the outcome of a request comes in
 * through them. For interstitials and rewarded videos the show method stores three callbacks in
 * member slots, and the event handlers empty those slots through RunOnce. Banners use no
 * callbacks: bannerShow holds the wanted state, which is applied when a load finishes, and a
 * failed load starts a delayed retry.
 */
#include "framework/ads/MediationManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/sdk/MediationSdk.h"
#include "framework/ads/AdsIDs.h"
#include "framework/ads/OfferWallManager.h"
#include "framework/tuning/BuildSettings.h"

using engine::MediationSdk;

namespace {

// The pause between a failed banner load and the next attempt.
constexpr float BannerRetrySeconds = 15;
constexpr std::chrono::sys_days lastAdTime = std::chrono::year(2020) / 1 / 1;

MediationSdk& Sdk() { return MediationSdk::Instance(); }

/// The slot is empty before its callback runs, so a repeated report runs nothing and the callback may ask for an ad.
void RunOnce(engine::Action& slot, const std::string& event) {
    MediationManager::Log("adEvent " + event);
    std::exchange(slot, nullptr)();
}

}  // namespace

void MediationManager::Log(std::string_view text) { engine::Log::Info("[MediationManager] {}", text); }

void MediationManager::Init() {
    // A second call would add each handler below again, and start the SDK twice.
    if (isInit) return;
    Log("starting the ad service");
    OfferWallManager::Manager().Init();
    Sdk().Init(BuildSettings::Instance().mediationKey);
    isInit = true;

    // These two are bound to the listener member, the rest to the manager itself.
    Sdk().onInitSuccess.Add({&initListener, &MediationInitListner::onSuccess});
    Sdk().onInitFailed.Add({&initListener, &MediationInitListner::onError});
    Sdk().onVideoShowFailed.Add({this, &MediationManager::RewardedVideoAdShowFailedEvent});
    Sdk().onVideoRewarded.Add({this, &MediationManager::RewardedVideoAdRewardedEvent});
    Sdk().onVideoClosed.Add({this, &MediationManager::RewardedVideoAdClosedEvent});
    Sdk().onInterstitialShown.Add({this, &MediationManager::InterstitialAdShowSucceededEvent});
    Sdk().onInterstitialShowFailed.Add({this, &MediationManager::InterstitialAdShowFailedEvent});
    Sdk().onInterstitialClosed.Add({this, &MediationManager::InterstitialAdClosedEvent});
    Sdk().onBannerLoaded.Add({this, &MediationManager::OnBannerLoaded});
    Sdk().onBannerLoadFailed.Add({this, &MediationManager::OnBannerLoadFailed});
    Sdk().onBannerClicked.Add({this, &MediationManager::OnBannerClicked});
}

double MediationManager::LastAdShowTime() const {
    return std::chrono::duration<double>(engine::Clock::WallNow() - lastAdTime).count();
}

// Banner

void MediationManager::LoadBanner(const std::string& placeId, AdBannerPosition pos) {
    using enum MediationSdk::BannerEdge;
    Log("do Load banner, id:" + placeId);
    // Any position other than TOP ends up at the bottom edge.
    Sdk().LoadBanner(placeId, MediationSdk::BannerSize::Standard, pos == AdBannerPosition::TOP ? Top : Bottom);
}

void MediationManager::ShowBanner(const std::string& placeId, AdBannerPosition) {
    // Leaves bannerShow as it was, so a refused call does not change what happens to a later load.
    if (disableAd) return;
    bannerShow = true;
    Sdk().DisplayBanner(placeId);
}

void MediationManager::HideBanner(const std::string& placeId) {
    // Recorded as well as passed on, so that a load still under way does not bring the banner back
    // when it finishes.
    bannerShow = false;
    Sdk().HideBanner(placeId);
}

// Applies the latest wish of ShowBanner or HideBanner. As bannerShow starts out true, the first
// banner appears without a call to ShowBanner.
void MediationManager::OnBannerLoaded(const std::string&) {
    Log("Load banner success and begin show banner");
    if (bannerShow)
        Sdk().DisplayBanner(AdsIDs::BannerID);
    else
        Sdk().HideBanner(AdsIDs::BannerID);
}

void MediationManager::OnBannerLoadFailed(const std::string& placement, const std::string& error) {
    Log("banner load pid:" + placement + " error:" + error);
    // Each failure starts one routine with one new attempt. If that fails too, this handler runs
    // again, so the attempts go on until a load succeeds.
    engine::Routines::Start(this, YieldLoadBanner());
}

void MediationManager::OnBannerClicked(const std::string& placement) { Log("banner clicked pid:" + placement); }

engine::Routine MediationManager::YieldLoadBanner() {
    co_yield engine::Wait::Seconds(BannerRetrySeconds);
    LoadBanner(AdsIDs::BannerID, AdBannerPosition::BOTTOM);
}

// Interstitial

bool MediationManager::IsInterstitialReady(const std::string&) {
    const bool isReady = Sdk().IsInterstitialReady();
    if (!isReady) Log("the interstitial is not ready");
    return isReady;
}

void MediationManager::ShowInterstitial(const std::string& placeId, Action onSuccess, Action onFail, Action onClose) {
    if (disableAd) {
        // With ads disabled the caller only hears that the ad is closed, so a flow that waits for
        // the close goes on. Neither success nor failure is reported.
        onClose();
        return;
    }
    // An earlier request can leave callbacks behind: after a successful show, its onFail is still
    // in the slot. Clearing all three keeps a later event from running them on behalf of the wrong
    // request.
    onInterstitialSuccess = onInterstitialFail = onInterstitialClose = nullptr;
    if (!IsInterstitialReady(placeId)) {
        Log("call ShowInterstitialVideo and Interstitial is inavailable");
        // Without an ad no event will come, so the callbacks run right here, failure before close,
        // and the slots stay empty.
        onFail();
        onClose();
        return;
    }
    Log("call ShowInterstitialVideo and Interstitial is available");
    // The slots are filled before the SDK is asked to show, so an event raised during that call
    // already finds its callback.
    onInterstitialSuccess = std::move(onSuccess);
    onInterstitialFail = std::move(onFail);
    onInterstitialClose = std::move(onClose);
    Sdk().ShowInterstitial();
}

void MediationManager::InterstitialAdShowSucceededEvent(const std::string&) {
    RunOnce(onInterstitialSuccess, __func__);
}
void MediationManager::InterstitialAdShowFailedEvent(const std::string&) { RunOnce(onInterstitialFail, __func__); }
void MediationManager::InterstitialAdClosedEvent(const std::string&) { RunOnce(onInterstitialClose, __func__); }

// Rewarded video

bool MediationManager::IsRewardedVideoAvailable(const std::string&) {
    const bool isReady = Sdk().IsRewardedVideoReady();
    if (!isReady) Log("the rewarded video is not ready");
    return isReady;
}

// Works like ShowInterstitial, but does not look at disableAd: a rewarded video is still offered
// when the other ads are off.
void MediationManager::ShowRewardedVideo(const std::string& placeId, Action success, Action error, Action close) {
    onReward = onRewardError = onRewardClose = nullptr;
    if (!IsRewardedVideoAvailable(placeId)) {
        Log("call ShowRewardedVideo but reward is inavailable");
        error();
        close();
        return;
    }
    Log("call ShowRewardedVideo and reward is available");
    onReward = std::move(success);
    onRewardError = std::move(error);
    onRewardClose = std::move(close);
    Sdk().ShowRewardedVideo();
}

// The reward and the close are separate events with a slot each, so closing a video without a
// reward runs only the close callback.
void MediationManager::RewardedVideoAdRewardedEvent(const std::string&) { RunOnce(onReward, __func__); }
void MediationManager::RewardedVideoAdShowFailedEvent(const std::string&) { RunOnce(onRewardError, __func__); }
void MediationManager::RewardedVideoAdClosedEvent(const std::string&) { RunOnce(onRewardClose, __func__); }
