/*
 * Turns the outcome of the SDK's start into a log line and, on success, a request for the bottom
 * banner.
 */
#include "framework/ads/MediationInitListner.h"

#include "framework/ads/AdSdkManager.h"
#include "framework/ads/AdsIDs.h"
#include "framework/ads/MediationManager.h"

void MediationInitListner::onSuccess() {
    MediationManager::Log("SDK init succeeded");
    AdSdkManager::Instance().LoadBanner(AdsIDs::BannerID, AdBannerPosition::BOTTOM);
}

void MediationInitListner::onError(const std::string& message) { MediationManager::Log("SDK init failed: " + message); }
