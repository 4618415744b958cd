#pragma once

#include <optional>

#include "engine/core/Clock.h"
#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_SlotWindowByName.h"
#include "screens/slot/SlotOutcome.h"
#include "screens/slot/SlotTableComp.h"

/// The slot machine. Paid spins put their green coins into a pool, from which the chains of spins that a video buys
/// are paid. Closing it abandons a spin: every timer and flying coin ends with the window.
class SlotWindow final : public BaseWindow {
public:
    SlotWindow() : BaseWindow(WinResConfig::SlotWindow.comName) {}

    // The tiers of a spin.
    static constexpr int GetNoReward() { return SlotOutcome::Loss; }
    static constexpr int GetFirestReward() { return 1; }
    static constexpr int GetSecondReward() { return 2; }
    static constexpr int GetThirdReward() { return 3; }

    // For trying out a layout of the reels: each jumps on by its whole list, which is logged, or by one row.
    void TestScrollList();
    void TestScrollRow();

private:
    static constexpr int SpinsPerVideo = 5;
    static constexpr int NoChain = -1;

    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void HandleMessage(int msgId, const std::any& para) override;

    // What it shows (SlotWindow.cpp)
    void BuildReels();
    void BindButtons();
    void RefreshGreenCoin();
    void UpdateFreeSpinInfo();
    void RefreshButtons();
    void SetPerRemainSpinCount(int count);
    void StartRemainTime();
    bool UpadteRemainTime();
    void OpenExchangePage();
    void CloseWindow() { CloseWin(); }

    // A spin (SlotWindowSpin.cpp)
    void CoinSpin();
    void AdSpin();
    void StartChain();
    void Spin();
    void HandleSlotBtnOnStart();
    int RoomForPrize() const;
    void StopSpin();
    void ShowResult(int reel, SlotItemComp& cell, int row);
    void OnSlotEnd();
    void FlyMultGold(engine::Vec2 from, const PackageComNamePair& item);
    void FlyGold(engine::Vec2 from, const PackageComNamePair& item = WinResConfig::GoldItem);
    void Fly(engine::Vec2 from, const PackageComNamePair& item);
    void OnCoinArrived();
    void HandleSlotDataAfterAnim();
    void HandleSlotOnRealEnd();

    UIExport_SlotWindowByName uis;
    engine::Ref<engine::ui::Object> purseTitle;  ///< The balance, which pops when it changes.
    engine::Ref<engine::ui::Object> purseCoin;   ///< Where the coins of a win fly to.
    std::optional<SlotTableComp> table;
    SlotOutcome outcome;
    int perCost = 0;                       ///< Green coins for one spin.
    bool isSpinning = false;               ///< From the wind-up until the prize is paid.
    int curPerFreeSpinPerCount = NoChain;  ///< Spins of a video's chain still to come; negative outside a chain.
    int curFlyCount = 0;                   ///< Coins of the shower that have arrived.
    engine::Clock::WallTime endTime;       ///< The coming midnight.
};
