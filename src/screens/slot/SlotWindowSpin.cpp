/*
 * Runs a spin from payment to prize. A paid spin and a video's chain both lead into `Spin`, which
 * draws the outcome, rolls the reels and times their stop. When they stand still, a loss ends the
 * spin at once, while a win first sends out coins and is paid when the last one arrives. Both
 * paths meet in `HandleSlotOnRealEnd`, which starts the chain's next spin or frees the buttons.
 */
#include "data/player/GameData.h"
#include "data/player/Sums.h"
#include "data/tables/ConfigID.h"
#include "data/tables/beans/t_slotIconBean.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "screens/overlay/CoinFlight.h"
#include "screens/slot/SlotWindow.h"

using namespace engine;

namespace {

constexpr float RollSeconds = 1;
constexpr float StopInterval = 0.1f;

// The coin shower
constexpr int flyItemCount = 20;
constexpr float LaunchInterval = 0.01f;
constexpr float BurstRadius = 300;
constexpr float BurstScale = 1.5f;
constexpr float ArrivalScale = 1.1f;

}  // namespace

void SlotWindow::CoinSpin() {
    if (isSpinning) return;
    GameData& data = GameData::Singleton();
    // The cost leaves the purse before `Spin` measures the room, so a full purse has room again
    // for a prize of up to `perCost`.
    data.SetGreenCoin(CappedDifference(data.GreenCoin(), perCost));
    data.freeSpinCoinPool = CappedSum(data.freeSpinCoinPool, perCost);
    Spin();
}

void SlotWindow::AdSpin() { Tools::ShowReward(AdRow::FreeSpins, {this, &SlotWindow::StartChain}); }

void SlotWindow::StartChain() {
    GameData& data = GameData::Singleton();
    curPerFreeSpinPerCount = SpinsPerVideo;
    data.SetRemainFreeSpinCount(data.RemainFreeSpinCount() - 1);
    // A second finger may have bought a spin while the video was asked for; the chain then follows that one.
    if (!isSpinning) Spin();
}

void SlotWindow::Spin() {
    // A chain set to 5 counts 4, 3, 2, 1, 0 during its five spins, so 0 still belongs to it. The
    // next paid spin goes to -1. The step must come before `RoomForPrize`, which reads the sign.
    --curPerFreeSpinPerCount;
    HandleSlotBtnOnStart();
    // The outcome must be settled before the reels roll, since `ShowResult` asks it for their
    // symbols.
    outcome.Draw(RoomForPrize());
    table->StartRoll(0);
    Tweens::DelayedCall(RollSeconds, {this, &SlotWindow::StopSpin});
}

void SlotWindow::HandleSlotBtnOnStart() {
    isSpinning = true;
    RefreshButtons();
}

int SlotWindow::RoomForPrize() const {
    const GameData& data = GameData::Singleton();
    const int room = CappedDifference(GameData::GetConfigInt(ConfigID::SlotMaxGreenCoin, 0), data.GreenCoin());
    // With a limit of 100, a balance of 70 and a pool of 7, a paid spin has room for 30 but a
    // chained one only for 7.
    return curPerFreeSpinPerCount >= 0 ? std::min(room, data.freeSpinCoinPool) : room;
}

void SlotWindow::StopSpin() { table->Stop(StopInterval); }

void SlotWindow::ShowResult(int reel, SlotItemComp& cell, int row) {
    if (const t_slotIconBean* icon = outcome.IconAt(reel, row)) cell.SetIcon(icon->m_package, icon->m_icon);
}

void SlotWindow::OnSlotEnd() {
    if (outcome.RewardIndex() == GetNoReward())
        HandleSlotOnRealEnd();
    else
        FlyMultGold(uis.slotScroll.slotBgImage->LocalTo(*uis.root, {0, 0}), WinResConfig::GreenCoinItem);
}

void SlotWindow::FlyMultGold(Vec2 from, const PackageComNamePair& item) {
    curFlyCount = 0;
    FlyGold(from, item);
}

void SlotWindow::FlyGold(Vec2 from, const PackageComNamePair& item) {
    // The lambda takes its own copy of `item`, as it runs after this call has returned. The last
    // of the 20 coins starts after 0.19 seconds.
    for (int i = 0; i < flyItemCount; ++i)
        Tweens::DelayedCall(i * LaunchInterval, {this, [this, from, item] { Fly(from, item); }});
}

void SlotWindow::Fly(Vec2 from, const PackageComNamePair& item) {
    const Ref<Object> coin = UIManager::Singleton().CreateObject(item.package, item.comName);
    if (!coin) {
        OnCoinArrived();  // The prize is owed, with or without a picture.
        return;
    }
    const CoinFlight flight{from, purseCoin->LocalTo(*uis.root, {0, 0}), BurstRadius, BurstScale, ArrivalScale};
    flight.Fly(*coin, *uis.root, {this, &SlotWindow::OnCoinArrived});
}

void SlotWindow::OnCoinArrived() {
    // The exact match pays the prize once, however the flights overlap. Each launch must therefore
    // report one arrival, or the spin would not end.
    if (++curFlyCount == flyItemCount) HandleSlotDataAfterAnim();
}

void SlotWindow::HandleSlotDataAfterAnim() {
    GameData& data = GameData::Singleton();
    const int prize = SlotOutcome::PrizeOf(outcome.RewardIndex());
    data.SetGreenCoin(CappedSum(data.GreenCoin(), prize));
    data.freeSpinCoinPool = CappedDifference(data.freeSpinCoinPool, prize);
    Log::Error("slot 获得绿币：{}", prize);
    HandleSlotOnRealEnd();
}

void SlotWindow::HandleSlotOnRealEnd() {
    const bool hasChainedSpin = curPerFreeSpinPerCount > 0;
    // Written before `Spin` lowers the count, so the number includes the spin about to start:
    // after the first of five it shows 4.
    SetPerRemainSpinCount(hasChainedSpin ? curPerFreeSpinPerCount : SpinsPerVideo);
    isSpinning = false;
    if (hasChainedSpin)
        Spin();
    else
        RefreshButtons();
}
