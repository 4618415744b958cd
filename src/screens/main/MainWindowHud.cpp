/*
 * Writes the figures of play into the main window's controls: score, green coins, the strip of
 * five level buttons and the combo. Each refresh reads the player's data anew and keeps no copy
 * here. The combo hangs on a single tween whose id is held in `timer`: ShowCombo starts it, its
 * steps redraw the bar and the number, and its end hides the panel.
 */
#include <array>
#include <cmath>
#include <limits>

#include "data/player/GameData.h"
#include "data/player/LevelNumber.h"
#include "framework/core/EventID.h"
#include "framework/ui/UIAnimTool.h"
#include "framework/ui/UIManager.h"
#include "gameplay/flow/LevelConfig.h"
#include "screens/main/MainWindow.h"

using namespace engine;

namespace {

/// The combo's bar runs on after the combo itself has ended, `GameData::comboCd` seconds after its last step.
constexpr float ComboBarSeconds = 5;

/// The pages of a level button's controller "status".
enum LevelStatus { Ahead, Passed, Current };

}  // namespace

void MainWindow::RefreshUI() {
    const GameData& player = GameData::Singleton();
    SetCurLevel(player.GetValue(EventID::DataCurLevel, FirstLevel));
    uis.goldBtn->SetTitle(std::to_string(player.GetValue(EventID::DataCurScore, 0)));
}

void MainWindow::RefreshGreenCoin() {
    for (ui::Button* button : {uis.greenCoin1Btn, uis.greenCoin2Btn, uis.greenCoin3Btn})
        button->SetTitle(std::to_string(GameData::Singleton().GreenCoin()));
}

void MainWindow::DoGoldTxtAnim() {
    UIAnimTool::DoRubberAnim(uis.goldBtn->Child("title"), TapAnim::scale, 0.9f, 0.1f, 1.15f, 0.1f, 0.05f);
}

void MainWindow::SetCurLevel(int curLevel) {
    const auto& strip = uis.subLevel;
    const std::array buttons{strip.level1Btn, strip.level2Btn, strip.level3Btn, strip.level4Btn, strip.level5Btn};
    constexpr int count = buttons.size();

    // The current level in the middle, but never a button before the first level or past the last number.
    const int middle = Clamp(curLevel, FirstLevel + count / 2, std::numeric_limits<int>::max() - count / 2);
    // At level 12 the buttons read 10 to 14, with 12 in the middle. At `FirstLevel` itself the
    // strip starts there and the current button is the leftmost. The upper bound above keeps
    // `first + i` from overflowing.
    const int first = middle - count / 2;
    for (int i = 0; i < count; ++i) SetLevelBtn(*buttons[i], first + i, curLevel);
}

void MainWindow::SetLevelBtn(Panel& button, int level, int curLevel) {
    const auto record = LevelConfig::Singleton().getLevel(level);
    button.Need<ui::Label>("levelTxt").SetText(std::to_string(level));
    const LevelStatus status = level < curLevel ? Passed : level == curLevel ? Current : Ahead;
    button.NeedController("status").SetSelectedIndex(status);

    // A tip needs a level that is not yet passed and a record that names an icon; an empty name
    // and "0" both count as none. The record is tested first, since a level may have none.
    const bool hasTip = record && !record->tipIcon.empty() && record->tipIcon != "0" && level >= curLevel;
    button.NeedController("showTip").SetSelectedIndex(hasTip);
    auto& icon = button.Need<ui::Loader>("iconLoader");
    if (hasTip) icon.SetUrl(UIManager::Singleton().GetItemUrl("Main", record->tipIcon));
}

void MainWindow::ShowCombo(int count) {
    uis.combo.coinTxt->SetText("x" + std::to_string(count));
    uis.combo.root->SetVisible(true);
    uis.combo.numTransition->Play();
    ShowComboTime(ComboBarSeconds);
    // The earlier tween has to go first, or its end would hide the panel while the new combo is
    // still counting.
    Tweens::Cancel(timer);
    timer = Tweens::Value(ComboBarSeconds, 0, ComboBarSeconds, {this, &MainWindow::ShowComboTime})
                .OnComplete({this, &MainWindow::HideCombo})
                .Id();
}

void MainWindow::ShowComboTime(float barLeft) {
    const float comboLeft = barLeft - (ComboBarSeconds - static_cast<float>(GameData::comboCd));
    // Were `comboCd` 3, a bar with 4.2 seconds left would give 2.2 and show 3. From 2 seconds down
    // the number is blank while the bar shrinks on.
    const int countDown = static_cast<int>(std::ceil(comboLeft));
    uis.combo.timeImage->SetFillAmount(barLeft / ComboBarSeconds);
    uis.combo.timeTxt->SetText(countDown > 0 ? std::to_string(countDown) : "");
}

void MainWindow::HideCombo() {
    Tweens::Clear(timer);
    uis.combo.root->SetVisible(false);
}
