#include "support/ScreenTest.h"

namespace {

using ScreenContent = ScreenTest;

TEST_F(ScreenContent, EveryScreenAndItemBuildsFromItsShippedPackage) {
    Play("wait 1");
    UIManager& windows = UIManager::Singleton();
    for (const PackageComNamePair& screen : WinResConfig::All) {
        SCOPED_TRACE(screen.comName);
        if (screen.comName.ends_with("Item")) {
            EXPECT_TRUE(windows.CreateUIPage(screen, false));
            continue;
        }
        try {
            const BaseWindow* window = windows.OpenWindow(screen.comName, UILayer::HUD);
            EXPECT_TRUE(window && window->IsShow());
        } catch (const engine::ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
