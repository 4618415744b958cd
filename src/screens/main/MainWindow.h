#pragma once

#include <memory>

#include "framework/ui/BaseWindow.h"
#include "gameplay/actors/BuffType.h"
#include "screens/bindings/UIExport_MainWindowByName.h"
#include "screens/main/DebugComp.h"

namespace engine {
struct FingerEvent;
}

/// The screen that lies under all others for the whole run: the home page, which waits for the first touch, and the
/// counters of play. The game drives it by the messages of `MainMessage`.
class MainWindow final : public BaseWindow {
public:
    MainWindow() : BaseWindow(WinResConfig::MainWindow.comName) {}

    /// A handler for the input hub that starts the run, once, at a touch off the UI.
    void OnFingerDown(const engine::FingerEvent&);

private:
    enum class Page { Home = 0, InPlay = 1, Covered = 3 };

    void OnInit() override;
    void OnShown() override { RefreshUI(); }
    void HandleMessage(int msgId, const std::any& para) override;

    // Pages and buttons (MainWindow.cpp)

    void ShowPage(Page page);
    void BindButtons();
    void InitDebugComp();
    void Start();
    void OnTouchBegin(const engine::ui::Event&) { Start(); }
    void OpenShop();
    void OpenSlotWindow();
    void OpenWheel();
    void UpdateSlotBtn() const;
    void UpdateFruitBtn();

    // Counters, level strip and combo (MainWindowHud.cpp)

    void RefreshUI();
    void RefreshGreenCoin();
    void DoGoldTxtAnim();
    void SetCurLevel(int curLevel);
    static void SetLevelBtn(Panel& button, int level, int curLevel);
    void ShowCombo(int count);
    /// `barLeft` in seconds. The number shows the whole seconds that the combo has left, and nothing once it has ended.
    void ShowComboTime(float barLeft);
    void HideCombo();

    // The buff on offer and the running ones (MainWindowBuffs.cpp)

    void InitBuff();
    void RollBuff();
    void ShowBuff(BuffType type);
    void TakeBuff();
    void HideBuff();
    void OnHandleBuff(int /*evtId*/, const std::any& /*para*/) { UpdateBuffList(); }
    void OnRemoveBuff(int /*evtId*/, const std::any& /*para*/) { UpdateBuffList(); }
    void UpdateBuffList();
    void onBuffRender(int index, Panel& row);

    UIExport_MainWindowByName uis;
    std::unique_ptr<DebugComp> debugComp;
    double startTime = 0;  ///< The real time of the last press on the settings button.
    bool isStart = false;  ///< A touch has just started the run.
    int timer = engine::Tweens::None;
    int buffTimer = engine::Tweens::None;
    BuffType curBuffType{};  ///< The one on offer.
};
