#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

struct PropInfo;
struct TagRecord;
struct t_adBean;

/// Small helpers that screens and play share: times, coin flights, and the policy for showing ads.
class Tools {
public:
    using WallTime = engine::Clock::WallTime;

    // Times

    /// Whole seconds until a `FileTime`; negative when it is past.
    static int GetRemainTime(std::int64_t endTime);
    static int GetRemainTime(WallTime endTime);
    /// Seconds as "01:02:03".
    static std::string GetFormatTime(int time);
    static std::string GetFormatTime(WallTime endTime);
    /// Seconds as "62:05".
    static std::string GetFormatMinuteTime(int time);
    /// Whether the local dates differ.
    static bool IsCrossDay(WallTime from, WallTime to);
    /// Against the date that many days from now.
    static bool IsCrossDay(WallTime from, int day = 0);
    /// When the local day ends.
    static WallTime NextMidnight();

    // Requests to the overlay. Without a record, the coins are gold.

    static engine::Vec2 WorldToUIPoint(engine::Vec3 worldPos);
    static void SendFlyGoldUIPos(engine::Vec2 pos);
    static void SendFlyGoldUIPos(const PropInfo& info);
    static void SendFlyMultGoldUIPos(engine::Vec2 pos);
    static void SendFlyMultGoldUIPos(const PropInfo& info);
    static void SendFlyGoldWorldPos(engine::Vec3 worldPos, const TagRecord* data = nullptr);
    static void SendFlyMultGoldWorldPos(engine::Vec3 worldPos, const TagRecord* data = nullptr);
    static void ShowTip(const std::string& txt);

    // Ads, by `AdRow`

    static constexpr float InterstitialCD = 90;  ///< Seconds after any ad in which no interstitial shows.

    /// With no video ready, `onFail` and `onClose` run inside the call.
    static void ShowReward(int id, engine::Action onSuccess, engine::Action onFail = {}, engine::Action onClose = {});
    /// False when the policy or the service held it back.
    static bool ShowInterstitial(int id, engine::Action onSuccess = {}, engine::Action onFail = {},
                                 engine::Action onClose = {});
    static bool IsAdReady(int id);
    static bool IsAdEnable(int /*id*/) { return true; }
    /// Starts the interstitial cool-down anew.
    static void UnableAd(float time);
    /// The placement; empty when there is no such row.
    static std::string GetAdName(int id);
    static std::string GetAdName(const t_adBean* row);

private:
    static inline float CurInterstitialCD = 0;  ///< Above 0 while a cool-down runs.
    static inline int timer = -1;
};
