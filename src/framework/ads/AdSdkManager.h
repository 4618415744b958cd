#pragma once

#include "framework/ads/AdSdkBase.h"

/// Picks the ad service of the scene.
class AdSdkManager {
public:
    /// The `MediationManager` when `Config.UseAd` is on, else the `EditorAdManager`. In a scene with neither, an
    /// offline service that stands outside it.
    static AdSdkBase& Instance();

private:
    static inline engine::Ref<AdSdkBase> instance;
};
