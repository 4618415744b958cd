#pragma once

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_GameEndWindowByName.h"

struct t_weaponBean;

/// The result screen. After a win it shows the run's figures and the way to the next weapon; after a loss it offers to
/// continue or to restart. A `GameEndMessage` picks the page.
class GameEndWindow final : public BaseWindow {
public:
    GameEndWindow() : BaseWindow(WinResConfig::GameEndWindow.comName) {}

    /// Sets the run going again, where it stands.
    static void Start();
    /// The first weapon of the table that unlocks at `curLevel` or later, if any.
    static const t_weaponBean* GetNextUnlockWeapon(int curLevel);

private:
    void OnInit() override;
    void OnShown() override { isHaveShowFruit = false; }
    void OnHide() override;
    void HandleMessage(int msgId, const std::any& para) override;

    void ShowSuccess();
    void ShowFail();
    void ShowLevelAndGold(int level);
    void ShowGold();
    void ShowComingSoon(bool isShown);
    void ShowUnlockWeapon(int curLevel);
    void HandOverToOffer();

    void NextGame();
    void GoldFailNextGame() { NextGame(); }
    void Continue();
    void Restart();

    UIExport_GameEndWindowByName uis;
    bool isHaveShowFruit = false;  ///< The new-weapon offer follows, and leads to the wheel itself.
};
