#include "framework/ui/WinResConfig.h"
#include "support/ScreenTest.h"

namespace {

using ScreenContentTest = ScreenTest;

// A part that a screen needs and its package lacks is a `ContentError`, which fails this.
TEST_F(ScreenContentTest, EveryWindowAndItemIsBuiltFromTheShippedPackages) {
    Play("wait 1");
    UIManager& windows = UIManager::Singleton();
    for (const PackageComNamePair& entry : WinResConfig::All) {
        if (WinResConfig::IsItemTemplate(entry.comName)) {
            EXPECT_TRUE(windows.CreateUIPage(entry, false)) << entry.comName;
            continue;
        }
        const bool wasOpen = windows.IsWindowOpen(entry.comName);
        ASSERT_TRUE(windows.OpenWindow(entry.comName, UILayer::HUD)) << entry.comName;
        Play("wait 0.5");
        if (!wasOpen) windows.CloseWindow(entry.comName);
    }
}

}  // namespace
