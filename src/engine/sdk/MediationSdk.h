#pragma once

#include <string>

#include "engine/core/Multicast.h"

namespace engine {

/// A service that fetches and shows rewarded videos, interstitials and one banner. It loads videos and interstitials
/// by itself, and reports on the main thread, never inside the call that asked.
class MediationSdk {
public:
    enum class BannerSize { Standard };
    enum class BannerEdge { Bottom, Top };
    using Event = Multicast<void(const std::string&)>;

    /// The one of this platform.
    static MediationSdk& Instance();
    virtual ~MediationSdk() = default;

    virtual void Init(const std::string& appKey) = 0;

    virtual bool IsRewardedVideoReady() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadBanner(const std::string& placement, BannerSize size, BannerEdge edge) = 0;
    /// An empty placement means the current banner.
    virtual void DisplayBanner(const std::string& placement) = 0;
    virtual void HideBanner(const std::string& placement) = 0;

    Multicast<void()> onInitSuccess;
    Event onInitFailed;  ///< With a message.

    // With the service's own name for where the ad was shown.
    Event onVideoRewarded;
    Event onVideoShowFailed;
    Event onVideoClosed;
    Event onInterstitialShown;
    Event onInterstitialShowFailed;
    Event onInterstitialClosed;

    // With the placement.
    Event onBannerLoaded;
    Multicast<void(const std::string& placement, const std::string& error)> onBannerLoadFailed;
    Event onBannerClicked;
};

}  // namespace engine
