/*
 * Loads the title card and, once `ShownSeconds` have passed, opens the guide window and then hides
 * this one.
 */
#include "screens/overlay/SplashWindow.h"

#include "framework/ui/UIManager.h"

namespace {

constexpr float ShownSeconds = 2;

}  // namespace

void SplashWindow::OnInit() {
    LoadContent(WinResConfig::SplashWindow);
    const auto giveWay = [this] {
        UIManager::Singleton().OpenWindow("GuideWindow", UILayer::MainUI);
        HideWin();
    };
    engine::Tweens::DelayedCall(ShownSeconds, {this, giveWay});
}
