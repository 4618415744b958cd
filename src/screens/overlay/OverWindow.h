#pragma once

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_OverWindowByName.h"

/// The untouchable overlay on which collected coins fly to their counters, at the request of an `OverMessage`.
class OverWindow final : public BaseWindow {
public:
    enum class Coin { Gold, Green };

    OverWindow() : BaseWindow(WinResConfig::OverWindow.comName) {}

    void FlyGold(engine::Vec2 uipos, Coin coin);
    /// That many, one after the other.
    void FlyGold(engine::Vec2 uipos, int count, Coin coin);
    /// As many as the scene's tuning object says.
    void FlyMultGold(engine::Vec2 uipos, Coin coin);

private:
    void OnInit() override;
    void HandleMessage(int msgId, const std::any& para) override;

    UIExport_OverWindowByName uis;
    engine::Ref<engine::ui::Object> goldTarget;   ///< Where gold flies to.
    engine::Ref<engine::ui::Object> greenTarget;  ///< Where green coins fly to.
};
