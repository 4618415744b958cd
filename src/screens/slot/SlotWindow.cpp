/*
 * Sets up the slot machine's screen and keeps its texts and buttons in step with the player's
 * data. `OnInit` joins the reels to the outcome and to the spin's callbacks. After that, messages
 * about green coins and free spins trigger the refreshes, which read the current values from
 * `GameData` and end in `RefreshButtons`. A countdown to midnight runs from `OnShown` to `OnHide`
 * and renews the free spins when it runs out.
 */
#include "screens/slot/SlotWindow.h"

#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "engine/core/Log.h"
#include "engine/device/Browser.h"
#include "framework/ads/AdSdkManager.h"
#include "framework/core/TweenExt.h"
#include "framework/tuning/BuildSettings.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIAnimTool.h"
#include "framework/ui/WindowMessages.h"
#include "screens/bindings/UIObjectExtension.h"

using namespace engine;

void SlotWindow::OnInit() {
    uis = UIExport_SlotWindowByName(LoadContent(WinResConfig::SlotWindow));
    // The purse's parts and `perCost` must be there before `RefreshGreenCoin`, which animates the
    // title and compares the balance with the cost.
    purseTitle = uis.slotScroll.coinBtn->Need("title");
    purseCoin = uis.slotScroll.coinBtn->Need("n0");
    perCost = GameData::GetConfigInt(ConfigID::SpinCost, 0);
    BuildReels();
    BindButtons();
    RefreshGreenCoin();
    UpdateFreeSpinInfo();
    SetPerRemainSpinCount(SpinsPerVideo);
}

void SlotWindow::BuildReels() {
    table.emplace(*uis.slotScroll.rowList, SlotConfig());
    table->SetIconList(outcome.Icons());
    table->SetResultAction({this, &SlotWindow::ShowResult});
    // Runs when all reels stand still, which is before the prize is paid; `isSpinning` stays true
    // until then.
    table->SetOnAllEnd({this, &SlotWindow::OnSlotEnd});
}

void SlotWindow::BindButtons() {
    const auto& machine = uis.slotScroll;
    UIObjectExtension::Set(machine.spinBtn, {this, &SlotWindow::CoinSpin});
    UIObjectExtension::Set(machine.adSpinBtn, {this, &SlotWindow::AdSpin});
    UIObjectExtension::Set(machine.stopBtn, {this, &SlotWindow::StopSpin});
    UIObjectExtension::Set(machine.closeBtn, {this, &SlotWindow::CloseWindow});
    UIObjectExtension::Set(machine.exchangeBtn, {this, &SlotWindow::OpenExchangePage});
    UIObjectExtension::Set(machine.infoBtn, {this, [this] { uis.showInfoCtr->SetSelectedIndex(1); }});
    UIObjectExtension::Set(uis.info.closeBtn, {this, [this] { uis.showInfoCtr->SetSelectedIndex(0); }});
}

void SlotWindow::OnShown() {
    // The day may have changed while the game ran with this screen closed.
    GameData::Singleton().UpdateFreeSpinData();
    StartRemainTime();
    AdSdkManager::Instance().HideBanner("");
}

void SlotWindow::OnHide() {
    // Spins of the chain that have not started yet are given up; the charge for them was used when
    // the chain began.
    curPerFreeSpinPerCount = NoChain;
    AdSdkManager::Instance().ShowBanner("", AdBannerPosition::BOTTOM);
    uis.slotScroll.remainTimeTxt->CancelTweens();
}

void SlotWindow::HandleMessage(int msgId, const std::any&) {
    // The payload is not read: the message only says that something changed.
    if (msgId == SlotMessage::GreenCoin) RefreshGreenCoin();
    if (msgId == SlotMessage::FreeSpins) UpdateFreeSpinInfo();
}

void SlotWindow::RefreshGreenCoin() {
    ui::Button& purse = *uis.slotScroll.coinBtn;
    purse.SetTitle(std::to_string(GameData::Singleton().GreenCoin()));
    UIAnimTool::DoRubberAnim(purseTitle, TapAnim::scale, 0.9f, 0.1f, 1.1f);
    RefreshButtons();
}

void SlotWindow::UpdateFreeSpinInfo() {
    const int charges = GameData::Singleton().RemainFreeSpinCount();
    uis.slotScroll.remainCountTxt->SetText(fmt::format("{}/{}", charges, GameData::maxFreeSpinCount));
    RefreshButtons();
}

void SlotWindow::RefreshButtons() {
    const GameData& data = GameData::Singleton();
    const auto& machine = uis.slotScroll;
    // Both ways to start a spin are closed while one runs. `isSpinning` and the data change
    // separately, so whoever changes either has to come through here.
    machine.spinBtn->SetEnabled(!isSpinning && data.GreenCoin() >= perCost);
    machine.adSpinBtn->SetEnabled(!isSpinning && data.RemainFreeSpinCount() > 0);
    machine.spinCountTxt->SetEnabled(machine.adSpinBtn->IsEnabled());
}

void SlotWindow::SetPerRemainSpinCount(int count) { uis.slotScroll.spinCountTxt->SetText(std::to_string(count)); }

void SlotWindow::StartRemainTime() {
    endTime = Tools::NextMidnight();
    // The loop hangs on the text object, which is how `OnHide` can end it by cancelling that
    // object's tweens.
    TweenExt::LoopCall(uis.slotScroll.remainTimeTxt, 1, {this, &SlotWindow::UpadteRemainTime});
}

bool SlotWindow::UpadteRemainTime() {
    // Below zero, midnight has passed. The new end is set before the text is written, so the label
    // goes on to the next day's countdown and shows no negative time.
    if (Tools::GetRemainTime(endTime) < 0) {
        endTime = Tools::NextMidnight();
        GameData::Singleton().UpdateFreeSpinData();
    }
    uis.slotScroll.remainTimeTxt->SetText("Free Spin: " + Tools::GetFormatTime(endTime));
    // True keeps the loop going.
    return true;
}

void SlotWindow::TestScrollList() {
    for (SlotColumnComp& reel : table->Reels()) Log::Error("reel at {}", reel.ScrollRows(SlotColumnComp::ItemCount));
}

void SlotWindow::TestScrollRow() {
    for (SlotColumnComp& reel : table->Reels()) reel.ScrollRows(1);
}

void SlotWindow::OpenExchangePage() {
    std::string address = BuildSettings::Instance().exchangeAddress;
    if (address.empty()) {
        Log::Error("this build has no exchange page");
        return;
    }
    // The query has to stand before a fragment. Without a '#', `find` gives `npos` and `min` turns
    // that into the end of the address.
    const std::size_t fragment = std::min(address.find('#'), address.size());
    // A '?' after the '#' belongs to the fragment and does not count. With 120 coins, "page#top"
    // becomes "page?v=120#top", and "page?a=1" becomes "page?a=1&v=120".
    const char separator = address.find('?') < fragment ? '&' : '?';
    Browser::Open(address.insert(fragment, fmt::format("{}v={}", separator, GameData::Singleton().GreenCoin())));
}
