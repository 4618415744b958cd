/*
 * Looks the ad service up in the scene and remembers it, searching again whenever nothing is
 * remembered; a missing config counts as ads being on.
 */
#include "framework/ads/AdSdkManager.h"

#include "data/tags/Config.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Scene.h"
#include "framework/ads/EditorAdManager.h"
#include "framework/ads/MediationManager.h"

using namespace engine;

AdSdkBase& AdSdkManager::Instance() {
    const Config* config = Config::Instance();
    if (!instance && (!config || config->UseAd)) instance = Scene::Find<MediationManager>();
    if (!instance) instance = Scene::Find<EditorAdManager>();
    // The fallback is not remembered, so a service that joins the scene later is still found.
    return instance ? *instance : Immortal<EditorAdManager>();
}
