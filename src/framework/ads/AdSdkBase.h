#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

enum class AdBannerPosition { BOTTOM, TOP };

/// An ad service. This base has no ads at all; the game asks for them through `Tools`.
class AdSdkBase : public engine::Component {
public:
    using Action = engine::Action;

    bool disableAd = false;    ///< No banner and no interstitials.
    bool isADShowing = false;  ///< The player can neither steer nor fire.

    void Describe(engine::Fields& fields) override { fields("disableAd", disableAd)("isADShowing", isADShowing); }

    virtual void Init() {}

    virtual void LoadBanner(const std::string& /*placeId*/, AdBannerPosition) {}
    virtual void ShowBanner(const std::string& /*placeId*/, AdBannerPosition) {}
    virtual void HideBanner(const std::string& /*placeId*/) {}

    virtual void LoadInterstitial(const std::string& /*placeId*/, Action /*onFail*/) {}
    virtual bool IsInterstitialReady(const std::string& /*placeId*/) { return false; }
    virtual void ShowInterstitial(const std::string& /*placeId*/, Action /*onSuccess*/, Action /*onFail*/,
                                  Action /*onClose*/) {}

    virtual bool IsRewardedVideoAvailable(const std::string& /*placeId*/) { return false; }
    virtual void ShowRewardedVideo(const std::string& /*placeId*/, Action /*success*/, Action /*error*/,
                                   Action /*close*/) {}

    /// Seconds since the last ad.
    virtual double LastAdShowTime() const { return 999999999; }
};
