#pragma once

#include "framework/ui/BaseWindow.h"

/// The page for choosing a mode of play. The game has only one, so nothing opens it.
class SelectModeWindow final : public BaseWindow {
public:
    SelectModeWindow() : BaseWindow(WinResConfig::SelectModeWindow.comName) {}

private:
    void OnInit() override { LoadContent(WinResConfig::SelectModeWindow); }
};
