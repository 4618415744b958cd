/*
 * Declares an ad service whose public side takes requests and whose private side hears the SDK's
 * events. The show methods fill the Action members and the event methods empty them, so a caller
 * usually gets its outcome after the show call has returned. It comes during the call when no ad
 * is ready or, for interstitials, when ads are disabled.
 */
#pragma once

#include <string_view>

#include "engine/scene/Routine.h"
#include "framework/ads/AdSdkBase.h"
#include "framework/ads/MediationInitListner.h"

/// The ad service that drives the mediation SDK. Each callback of a request runs at most once.
class MediationManager final : public AdSdkBase {
public:
    static void Log(std::string_view text);

    void Init() override;

    void LoadBanner(const std::string& placeId, AdBannerPosition pos) override;
    void ShowBanner(const std::string& placeId, AdBannerPosition pos) override;
    void HideBanner(const std::string& placeId) override;

    bool IsInterstitialReady(const std::string& placeId) override;
    void ShowInterstitial(const std::string& placeId, Action onSuccess, Action onFail, Action onClose) override;

    bool IsRewardedVideoAvailable(const std::string& placeId) override;
    void ShowRewardedVideo(const std::string& placeId, Action success, Action error, Action close) override;

    double LastAdShowTime() const override;

private:
    void RewardedVideoAdRewardedEvent(const std::string& scene);
    void RewardedVideoAdShowFailedEvent(const std::string& scene);
    void RewardedVideoAdClosedEvent(const std::string& scene);
    void InterstitialAdShowSucceededEvent(const std::string& scene);
    void InterstitialAdShowFailedEvent(const std::string& scene);
    void InterstitialAdClosedEvent(const std::string& scene);

    void OnBannerLoaded(const std::string& placement);
    void OnBannerLoadFailed(const std::string& placement, const std::string& error);
    void OnBannerClicked(const std::string& placement);
    engine::Routine YieldLoadBanner();

    // Set by the first Init, which makes later calls return at once.
    bool isInit = false;
    bool bannerShow = true;  ///< Decides what happens to a banner that finishes loading.
    // Held by value, since the init events are bound to its address.
    MediationInitListner initListener;

    // One set of slots serves each kind of full-screen ad, so a second request of the same kind
    // takes the place of the first.
    Action onReward;
    Action onRewardError;
    Action onRewardClose;
    Action onInterstitialSuccess;
    Action onInterstitialFail;
    Action onInterstitialClose;
};
