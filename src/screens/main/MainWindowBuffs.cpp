#include "data/player/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/TweenExt.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "gameplay/actors/BuffConfig.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "screens/bindings/UIExport_BuffItemByName.h"
#include "screens/bindings/UIObjectExtension.h"
#include "screens/main/MainWindow.h"

using namespace engine;

namespace {

constexpr float OfferSeconds = 5;

BuffList& Buffs() { return *GameData::Singleton().buffs; }

std::string IconOf(BuffType type) {
    return UIManager::Singleton().GetItemUrl("Main", fmt::format("btn_buff_{}", static_cast<int>(type)));
}

/// The running buffs that the list shows. One of a kind that this version does not know has no icon and no effect, so
/// it is left out; the save keeps it until a start finds it ended.
std::vector<BuffType> ShownBuffs() {
    std::vector<BuffType> shown;
    for (const BuffItem& buff : Buffs().items)
        if (!NameOf(buff.type).empty()) shown.push_back(buff.type);
    return shown;
}

/// Shows the time a buff has left, and ends the buff when that is none. False once there is nothing more to count.
/// The wall clock is read each time, since it runs on while the game stands still.
bool CountDown(BuffType type, ui::Label& timeTxt) {
    const BuffItem* buff = Buffs().GetBuffItem(type);
    if (!buff) return false;
    const int remaining = std::max(Tools::GetRemainTime(buff->endTime), 0);
    timeTxt.SetText(Tools::GetFormatMinuteTime(remaining));
    // The removal renders the list anew, and this may be running inside its renderer.
    if (remaining == 0) Tweens::DelayedCall(0, {NoOwner, [type] { Buffs().RemoveBuff(type); }});
    return remaining > 0;
}

}  // namespace

void MainWindow::InitBuff() {
    EventDispatcher::Singleton().RenewListener(EventID::OnRemoveBuff, {this, &MainWindow::OnRemoveBuff});
    EventDispatcher::Singleton().RenewListener(EventID::OnAddBuff, {this, &MainWindow::OnHandleBuff});
    uis.buffList->SetVirtual({this, &MainWindow::onBuffRender});
    uis.buffComp.root->SetVisible(false);
    UIObjectExtension::Set(uis.buffComp.adBtn, {this, [this] {
                                                    Tools::ShowReward(AdRow::Offer, {this, &MainWindow::TakeBuff});
                                                }});
    UIObjectExtension::Set(uis.buffComp.noBtn, {this, &MainWindow::HideBuff});
    UpdateBuffList();
}

void MainWindow::RollBuff() {
    const BuffConfig* config = BuffConfig::Singleton();
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    if (!config || game.curLevelId < config->BuffStartLevel || game.IsGoldLevel()) return;
    if (Random().Int(0, 100) > config->ShowBuffWeight) return;
    if (const BuffItem* buff = Buffs().GetRandomBuff()) {
        Log::Error("random:{}", NameOf(buff->type));
        ShowBuff(buff->type);
    }
}

void MainWindow::ShowBuff(BuffType type) {
    curBuffType = type;
    uis.buffComp.iconLoader->SetUrl(IconOf(type));
    uis.buffComp.root->SetVisible(true);
    uis.buffComp.root->CancelTweens();
    uis.showBuffCtr->SetSelectedIndex(1);
    Log::Error("Show SetSelectedIndex 1");

    Tweens::Cancel(buffTimer);
    buffTimer = Tweens::Value(1, 0, OfferSeconds, {uis.buffComp.timeImage.Get(), &ui::Picture::SetFillAmount})
                    .OnComplete({this, &MainWindow::HideBuff})
                    .Id();
}

void MainWindow::TakeBuff() {
    if (curBuffType != BuffType{}) Buffs().AddBuff(curBuffType);
    HideBuff();
}

void MainWindow::HideBuff() {
    Tweens::Clear(buffTimer);
    uis.showBuffCtr->SetSelectedIndex(0);
    Log::Error("Show SetSelectedIndex 0");
}

void MainWindow::UpdateBuffList() {
    const int count = static_cast<int>(ShownBuffs().size());
    Log::Error("---------------------- count;{}", count);
    uis.buffList->SetItemCount(count);
}

void MainWindow::onBuffRender(int index, Panel& row) {
    const BuffType type = ShownBuffs().at(index);
    const UIExport_BuffItemByName item(&row);
    item.iconLoader->SetUrl(IconOf(type));
    row.CancelTweens();
    TweenExt::LoopCall(&row, 1, {&row, [type, timeTxt = item.timeTxt] { return CountDown(type, *timeTxt); }});
}
