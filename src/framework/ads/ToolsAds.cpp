/*
 * Shows ads by the id of a row in the ad table and keeps the pause between interstitials. The row
 * gives the placement name and the kind of ad. Closing a rewarded video and showing an
 * interstitial both start the cool-down through UnableAd, and ShowInterstitial refuses while it
 * runs.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/tween/Tweens.h"
#include "framework/ads/AdSdkManager.h"
#include "framework/tuning/Tools.h"

using namespace engine;

namespace {

constexpr double FirstLaunchQuietSeconds = 180;

// The values of the table's m_adType column.
enum AdType { RewardedVideo = 1, Interstitial = 2 };

const t_adBean* FindRow(int id) { return GameDataManager::Instance().t_adContainer.GetBean(id); }

}  // namespace

void Tools::ShowReward(int id, Action onSuccess, Action onFail, Action onClose) {
    const auto coolDownAndClose = [onClose] {
        UnableAd(InterstitialCD);
        onClose();
    };
    AdSdkManager::Instance().ShowRewardedVideo(GetAdName(id), onSuccess, onFail, {NoOwner, coolDownAndClose});
}

bool Tools::ShowInterstitial(int id, Action onSuccess, Action onFail, Action onClose) {
    // A false result means that no ad was requested and that none of the callbacks will run.
    if (GameData::Singleton().isFirstLaunch && Clock::RealTime() < FirstLaunchQuietSeconds) return false;

    AdSdkBase& ads = AdSdkManager::Instance();
    const std::string placement = GetAdName(id);
    if (CurInterstitialCD > 0 || !ads.IsInterstitialReady(placement)) {
        // A refused call still asks for a load, so that a later one may find an ad ready.
        ads.LoadInterstitial(placement, {});
        return false;
    }

    const auto closeAndLoadNext = [onClose, placement] {
        onClose();
        AdSdkManager::Instance().LoadInterstitial(placement, {});
    };
    ads.ShowInterstitial(placement, onSuccess, onFail, {NoOwner, closeAndLoadNext});
    UnableAd(InterstitialCD);
    return true;
}

bool Tools::IsAdReady(int id) {
    const t_adBean* row = FindRow(id);
    if (!row) return false;
    switch (row->m_adType) {
        case RewardedVideo: return AdSdkManager::Instance().IsRewardedVideoAvailable(row->m_androidId);
        case Interstitial: return AdSdkManager::Instance().IsInterstitialReady(row->m_androidId);
        // A row of any other type needs no loaded ad and counts as ready.
        default: return true;
    }
}

void Tools::UnableAd(float time) {
    const auto endCoolDown = [] {
        CurInterstitialCD = 0;
        timer = Tweens::None;
    };
    // The value does not count down: it stays at the full time until the timer sets it to 0.
    CurInterstitialCD = time;
    // Without this the old timer would end the new cool-down early: 30 seconds restarted after 20
    // would end 10 seconds later instead of 30.
    Tweens::Cancel(timer);
    timer = Tweens::DelayedCall(time, endCoolDown).Id();
}

std::string Tools::GetAdName(int id) { return GetAdName(FindRow(id)); }
std::string Tools::GetAdName(const t_adBean* row) { return row ? row->m_androidId : ""; }
