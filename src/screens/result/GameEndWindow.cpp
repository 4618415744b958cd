/*
 * Fills the result screen after a win or a loss and leads on from it. A message picks the page;
 * after a win a bar grows towards the next weapon, and a full one hands over to the weapon offer
 * without a press. `isHaveShowFruit` carries that decision to OnHide, which otherwise opens the
 * wheel itself after certain levels. The buttons go through BrakGameCtr to start the next level,
 * to revive or to restart.
 */
#include "screens/result/GameEndWindow.h"

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventID.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

namespace {

/// The pages of the controller "state".
enum State { Success, Fail };

constexpr float GraphScale = 100;  ///< UI units to one world unit.
constexpr float WholeBarSeconds = 3;
constexpr float ShortestBarSeconds = 1;
constexpr float OfferDelay = 2;
constexpr int FirstLevelWithWheelAfter =
    10;  ///< Its pass leads on to the wheel, and so does every `WheelInterval`th after.
constexpr int WheelInterval = 5;

/// The controller already counts the next one.
int PassedLevel() { return BrakGameCtr::Singleton().curLevelId - 1; }

}  // namespace

void GameEndWindow::Start() { BrakGameCtr::Singleton().state = BattleState::Running; }

const t_weaponBean* GameEndWindow::GetNextUnlockWeapon(int curLevel) {
    // The scan takes the first match in table order, so it finds the nearest unlock only while the
    // rows ascend by `m_unlockLevel`.
    for (const t_weaponBean& weapon : GameDataManager::Instance().t_weaponContainer.list)
        if (weapon.m_unlockLevel >= curLevel) return &weapon;
    return nullptr;
}

void GameEndWindow::OnInit() {
    uis = UIExport_GameEndWindowByName(LoadContent(WinResConfig::GameEndWindow));
    uis.nextBtn->SetOnClick({this, &GameEndWindow::NextGame});
    uis.goldNextBtn->SetOnClick({this, &GameEndWindow::GoldFailNextGame});
    uis.continueBtn->SetOnClick({this, &GameEndWindow::Continue});
    uis.restartBtn->SetOnClick({this, &GameEndWindow::Restart});
    uis.continueBtn->SetVisible(Tools::IsAdReady(AdRow::Continue));
    ShowComingSoon(false);
}

void GameEndWindow::OnHide() {
    UIManager::DestroyUIEft(uis.modelGraph, true);
    // Only a win that does not lead to the weapon offer can open the wheel from here; the offer's
    // own closing does so in its place.
    if (uis.stateCtr->SelectedIndex() != Success || isHaveShowFruit) return;
    const int level = PassedLevel();
    // Passing 10, 15 or 20 opens the wheel; passing 5 or 12 does not. The old unlock flow never
    // opens it here.
    if (level >= FirstLevelWithWheelAfter && level % WheelInterval == 0 && !DebugTool::Singleton()->UseOldUnlockWeapon)
        UIManager::Singleton().OpenWindow(WinResConfig::FruitWindow.comName, UILayer::HUD);
}

void GameEndWindow::HandleMessage(int msgId, const std::any& /*para*/) {
    switch (msgId) {
        case GameEndMessage::Success: ShowSuccess(); break;
        case GameEndMessage::Fail: ShowFail(); break;
        case GameEndMessage::RefreshGold: ShowGold(); break;
        default: break;
    }
}

void GameEndWindow::ShowSuccess() {
    const GameData& player = GameData::Singleton();
    uis.stateCtr->SetSelectedIndex(Success);
    ShowLevelAndGold(PassedLevel());
    uis.comboTxt->SetText(fmt::format("X{}", player.oneGameMaxCombo));
    uis.killTxt->SetText(fmt::format("+{}", player.GetValue(EventID::DataOneGameKillMonster, 0)));
    // ShowUnlockWeapon can return without loading a model, so an earlier one is cleared
    // beforehand.
    UIManager::DestroyUIEft(uis.modelGraph, true);
    ShowUnlockWeapon(PassedLevel());
    UIManager::ShowEft("effect_victory", uis.effectGraph, false, true, GraphScale);
}

void GameEndWindow::ShowFail() {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    uis.stateCtr->SetSelectedIndex(Fail);
    ShowLevelAndGold(game.IsGoldLevel() ? PassedLevel() : game.curLevelId);  // A lost gold level counts as passed.
    uis.isGoldLevelCtr->SetSelectedPage(game.IsGoldLevel() ? "yes" : "no");
}

void GameEndWindow::ShowLevelAndGold(int level) {
    ShowComingSoon(false);
    for (ui::Label* label : {uis.levelCmpTxt, uis.levelFailTxt}) label->SetText(fmt::format("Level {}", level));
    ShowGold();
}

// Also answers the RefreshGold message, so both figures can be renewed without touching the rest
// of the page.
void GameEndWindow::ShowGold() {
    const GameData& player = GameData::Singleton();
    uis.goldTxt->SetText(fmt::format("+{}", player.oneGameGold));
    uis.diamondBtn->SetTitle(std::to_string(player.GetValue(EventID::DataCurScore, 0)));
}

void GameEndWindow::ShowComingSoon(bool isShown) {
    uis.comingSoonImage->SetVisible(isShown);
    uis.comingTitleImage->SetVisible(isShown);
}

void GameEndWindow::ShowUnlockWeapon(int curLevel) {
    const GameData& player = GameData::Singleton();
    const t_weaponBean* weapon = player.GetNextUnlcokWeapon();
    // The old flow shows a bar for whatever weapon comes next. The new one also wants its unlock
    // level not to lie behind the level just passed; otherwise the "coming soon" images take the
    // bar's place.
    const bool hasBar =
        weapon && (DebugTool::Singleton()->UseOldUnlockWeapon || weapon->m_unlockLevel >= PassedLevel());
    uis.weaponProgress->SetVisible(hasBar);
    ShowComingSoon(!hasBar);
    if (!hasBar) return;
    UIManager::ShowEft("UIWeapon/" + weapon->m_model, uis.modelGraph, true, true, GraphScale);

    const auto start = static_cast<float>(player.GetPreUnlockWeaponLevel(weapon->m_t_id));
    const auto end = static_cast<float>(player.GetUnlockWeaponLevel(weapon->m_t_id));
    // At least 1, because the bar's time is divided by it and the two levels may coincide.
    const float max = std::max(end - start, 1.0f);
    const float cur = Clamp(static_cast<float>(curLevel) - start, 0.0f, max);
    Log::Error("max:{} cur:{} start:{}", max, cur, start);

    uis.weaponProgress->SetMax(max);
    // The bar starts one level short and grows by the level just passed. With a start of 5, an end
    // of 10 and level 8 passed, `max` is 5 and `cur` 3, so it runs from 2 to 3.
    uis.weaponProgress->SetValue(cur - 1);
    // A full bar leaves the screen on its own, so the button is shown only while levels are still
    // to go.
    uis.nextBtn->SetVisible(cur < max);
    // One level's share of three seconds, but no less than one: 1.5 seconds when `max` is 2, and 1
    // second from 3 upwards.
    Tween& growth = Tweens::Value(cur - 1, cur, std::max(WholeBarSeconds / max, ShortestBarSeconds),
                                  {uis.weaponProgress.Get(), &ui::ProgressBar::SetValue});
    if (cur >= max) growth.OnComplete({this, &GameEndWindow::HandOverToOffer});
}

void GameEndWindow::HandOverToOffer() {
    // Set before the delay, so that OnHide finds it however the window is closed in the meantime.
    isHaveShowFruit = true;
    const auto handOver = [this] {
        CloseWin();
        UIManager::Singleton().OpenWindow(WinResConfig::WeaponUnlockWindow.comName, UILayer::HUD);
    };
    Tweens::DelayedCall(OfferDelay, {this, handOver});
}

void GameEndWindow::NextGame() {
    BrakGameCtr::Singleton().NextStart();
    CloseWin();
}

void GameEndWindow::Continue() {
    const auto revive = [this] {
        CloseWin();
        BrakGameCtr::Singleton().Continue();
    };
    // The window closes only within the callbacks, so the result stays up until one of them runs.
    Tools::ShowReward(AdRow::Continue, {this, revive}, {this, &GameEndWindow::Restart});
}

void GameEndWindow::Restart() {
    CloseWin();
    BrakGameCtr::Singleton().Restart();
}
