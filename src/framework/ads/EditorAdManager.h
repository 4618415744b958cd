/*
 * Answers requests for interstitials and rewarded videos on the spot: an interstitial succeeds and
 * closes, a video fails and closes, so the caller's flow goes on without an ad.
 */
#pragma once

#include "engine/core/Log.h"
#include "framework/ads/AdSdkBase.h"

/// The offline ad service: it shows nothing and never rewards.
class EditorAdManager final : public AdSdkBase {
public:
    void Init() override { engine::Log::Error("EditorAdManager init...."); }

    bool IsInterstitialReady(const std::string&) override { return true; }
    // Ready although no video will play, so a caller that checks first still goes on to the error
    // callback.
    bool IsRewardedVideoAvailable(const std::string&) override { return true; }

    void ShowInterstitial(const std::string&, Action onSuccess, Action /*onFail*/, Action onClose) override {
        // Both callbacks run before this returns, so the caller must have its state ready before
        // it asks.
        onSuccess();
        onClose();
    }

    void ShowRewardedVideo(const std::string&, Action /*success*/, Action error, Action close) override {
        error();
        close();
    }
};
