/*
 * Builds the main screen, binds its buttons and turns incoming messages into page changes and
 * label updates. The game is started from here through `Start`, and the shop, slot, wheel and
 * settings windows are opened on the HUD layer. Most of what is shown is read from the shared game
 * objects when a message asks for it, so the window keeps little state: the start guard, and the
 * debug panel with the time of its press.
 */
#include "screens/main/MainWindow.h"

#include "data/player/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventID.h"
#include "framework/core/StringExtension.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/Player.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/input/InputManager.h"
#include "screens/bindings/UIObjectExtension.h"

using namespace engine;

namespace {

constexpr float StartGuardSeconds = 1;
constexpr double DebugPressSeconds = 1;
constexpr int WheelButtonFromLevel = 11;  ///< The first level at which the home page offers the wheel.

void Open(const PackageComNamePair& window) { UIManager::Singleton().OpenWindow(window.comName, UILayer::HUD); }

}  // namespace

void MainWindow::OnInit() {
    // Loaded before the content below is built.
    for (const char* package : {"Main", "BottomInfo", "Battle"}) UIManager::Singleton().LoadPackage(package);
    uis = UIExport_MainWindowByName(LoadContent(WinResConfig::MainWindow));
    HideCombo();
    InitBuff();
    uis.slotBtnCtr->SetSelectedIndex(DebugTool::Singleton()->SlotBtnType());
    BindButtons();
    UpdateSlotBtn();
    UpdateFruitBtn();

    // Hidden in every mode. Only in debug mode is there a `DebugComp` that can show it again.
    uis.debugComp.root->SetVisible(false);
    if (DebugTool::Singleton()->IsDebug) InitDebugComp();

    for (ui::Button* unused : {uis.main.achievementBtn, uis.main.replayBtn, uis.main.noadBtn})
        unused->SetVisible(false);
    uis.joystick.root->SetVisible(false);
    // The player gets its joystick from this window, so this has to follow the filling of `uis`.
    Player::SetUIJoyStick(uis.joystick);

    RefreshGreenCoin();
    Log::Error("green coin:{}", GameData::Singleton().GreenCoin());
}

void MainWindow::BindButtons() {
    UIObjectExtension::Set(uis.main.shopBtn, {this, &MainWindow::OpenShop});
    for (ui::Button* button : {uis.greenCoin1Btn, uis.greenCoin2Btn, uis.greenCoin3Btn})
        UIObjectExtension::Set(button, {this, &MainWindow::OpenSlotWindow});
    UIObjectExtension::Set(uis.main.fruitAdBtn,
                           {this, [this] {
                                // The wheel is passed on as the callback of the reward, so the tap
                                // does not open it directly.
                                Tools::ShowReward(AdRow::OpenWheel, {this, &MainWindow::OpenWheel});
                            }});
    UIObjectExtension::Set(uis.main.settingBtn, [] { Open(WinResConfig::SettingWindow); });
    // Acts when the finger goes down, without waiting for a click.
    uis.main.touchBeginLoader->onTouchBegin.Set({this, &MainWindow::OnTouchBegin});
}

// Creates the debug panel and opens it on a long press of the settings button. `OnInit` calls this
// after `BindButtons`, which sets handlers on the same touch events; in the opposite order the
// press animation would be set last.
void MainWindow::InitDebugComp() {
    Log::Error("Open Debug Comp Model");
    debugComp = std::make_unique<DebugComp>();
    debugComp->Init(uis.debugComp);
    debugComp->Hide();

    const auto onPress = [this](const ui::Event&) {
        // Real time, shared with the release handler through the member `startTime`.
        startTime = Clock::RealTime();
        Log::Error("touch onTouchBegin :  start:{}", startTime);
    };
    const auto onRelease = [this](const ui::Event&) {
        Log::Error("touch end : {} start:{}", Clock::RealTime(), startTime);
        // A press of 1.2 seconds shows the panel; one of exactly 1 second does not.
        if (Clock::RealTime() - startTime > DebugPressSeconds) debugComp->Show(true);
    };
    uis.main.settingBtn->onTouchBegin.Set({this, onPress});
    uis.main.settingBtn->onTouchEnd.Set({this, onRelease});
}

void MainWindow::HandleMessage(int msgId, const std::any& para) {
    // Null unless the payload is exactly an `int`. Messages without a payload, or with one of
    // another type, therefore pass through the checks below and do not throw.
    const int* number = std::any_cast<int>(&para);
    switch (msgId) {
        case MainMessage::ShowHome:
            ShowPage(Page::Home);
            HideCombo();
            break;
        case MainMessage::ShowPlay: ShowPage(Page::InPlay); break;
        case MainMessage::ShowResult:
            ShowPage(Page::Covered);
            RefreshUI();
            break;
        case MainMessage::Combo:
            if (number) ShowCombo(*number);
            break;
        case MainMessage::Gold:
            if (number) uis.goldBtn->SetTitle(std::to_string(*number));
            break;
        // The level comes from the game and not from the payload, so the sender must have updated
        // it first.
        case MainMessage::RefreshLevels: SetCurLevel(BrakGameCtr::Singleton().curLevelId); break;
        // Shown for the number 1 only; another number or a missing payload hides it.
        case MainMessage::ShowJoystick: uis.joystick.root->SetVisible(number && *number == 1); break;
        case MainMessage::PopGold: DoGoldTxtAnim(); break;
        case MainMessage::GreenCoin: RefreshGreenCoin(); break;
        case MainMessage::PlayStarted:
            UpdateSlotBtn();
            UpdateFruitBtn();
            break;
        case MainMessage::RollBuff: RollBuff(); break;
        default: break;
    }
}

void MainWindow::ShowPage(Page page) {
    // The value of the enum is the index of the page in the controller, so the two must keep the
    // same order.
    uis.pageCtrCtr->SetSelectedIndex(static_cast<int>(page));
    UpdateSlotBtn();
}

// Starts the game at most once within `StartGuardSeconds`. One touch can arrive both from the
// screen's loader and from the input manager, and the second call then finds the flag set. The
// flag drops by itself, so a later game can be started in the same way.
void MainWindow::Start() {
    if (isStart) return;
    // Set before `FirstStart`, so that a call coming back from there is ignored too.
    isStart = true;
    Tweens::DelayedCall(StartGuardSeconds, {this, [this] { isStart = false; }});
    BrakGameCtr::Singleton().FirstStart();
}

void MainWindow::OnFingerDown(const FingerEvent&) {
    Start();
    // The handler takes itself off after one use, naming the same object and method to say which
    // one is meant.
    InputManager::Singleton().UnRegisterFingerDownHandle({this, &MainWindow::OnFingerDown});
}

void MainWindow::OpenShop() {
    // Switches the page first, so the main screen is already in its covered state when the shop
    // opens.
    ShowPage(Page::Covered);
    Open(WinResConfig::SkinWindow);
}

void MainWindow::OpenSlotWindow() { Open(WinResConfig::SlotWindow); }

void MainWindow::OpenWheel() {
    Open(WinResConfig::FruitWindow);
    // Sent after the window has been opened, so that there is a window to receive it. It carries
    // the id of the current weapon, with 0 as the fallback.
    UIManager::Singleton().SendWindowMessage(WinResConfig::FruitWindow.comName, FruitMessage::Exclude,
                                             GameData::Singleton().GetValue(EventID::DataCurWeaponId, 0));
}

void MainWindow::UpdateSlotBtn() const {
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    Log::Error(
        "--------->BrakGameCtr.Singleton.curLevelId:{}, BrakGameCtr.Singleton.IsGoldLevel(){}, "
        "uis.pageCtrCtr.selectedIndex :{}",
        game.curLevelId, StringExtension::Spelled(game.IsGoldLevel()), uis.pageCtrCtr->SelectedIndex());
}

void MainWindow::UpdateFruitBtn() {
    // Needs both the newer way of unlocking weapons and a late enough level: level 10 hides the
    // button, level 11 shows it. The level changes between games, so this is called again whenever
    // play starts.
    uis.main.fruitAdBtn->SetVisible(!DebugTool::Singleton()->UseOldUnlockWeapon &&
                                    BrakGameCtr::Singleton().curLevelId >= WheelButtonFromLevel);
}
