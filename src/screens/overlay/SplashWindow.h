#pragma once

#include "framework/ui/BaseWindow.h"

/// A title card that gives way to the guide after two seconds.
class SplashWindow final : public BaseWindow {
public:
    SplashWindow() : BaseWindow(WinResConfig::SplashWindow.comName) {}

private:
    void OnInit() override;
};
