/*
 * Both switches work the same way: a click flips the stored flag in GameData, then updateState
 * sets the two buttons from what is stored. The buttons keep no state of their own that the rest
 * relies on.
 */
#include "screens/settings/SettingWindow.h"

#include "data/player/GameData.h"

void SettingWindow::OnInit() {
    uis = UIExport_SettingWindowByName(LoadContent(WinResConfig::SettingWindow));
    uis.closeBtn->SetOnClick({this, &BaseWindow::CloseAnimDefault});
    uis.vibrationBtn->SetOnClick({this, &SettingWindow::toggleShake});
    uis.soundBtn->SetOnClick({this, &SettingWindow::toggleAudio});
    ShowAnim(TapAnim::scale, 0.98f, 0.1f, 1.02f, 0.08f, 0.1f);

    // The flag is static, so it has to be true again once the opening state is set.
    engine::ui::Controller::isGlideEnabled = false;
    updateState();
    engine::ui::Controller::isGlideEnabled = true;
}

void SettingWindow::toggleAudio() {
    GameData::SetToggleAudio(!GameData::ToggleAudio());
    updateState();
}

void SettingWindow::toggleShake() {
    GameData::SetToggleShake(!GameData::ToggleShake());
    updateState();
}

void SettingWindow::updateState() {
    uis.soundBtn->SetSelected(GameData::ToggleAudio());
    uis.vibrationBtn->SetSelected(GameData::ToggleShake());
}
