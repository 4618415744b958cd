#pragma once

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_SettingWindowByName.h"

/// The popup with the sound and vibration switches.
class SettingWindow final : public BaseWindow {
public:
    SettingWindow() : BaseWindow(WinResConfig::SettingWindow.comName) {}

private:
    void OnInit() override;

    void toggleAudio();
    void toggleShake();
    void updateState();

    UIExport_SettingWindowByName uis;
};
