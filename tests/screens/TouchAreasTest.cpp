/*
 * Probes the screen with a grid of touch points and reports which parts answer them. The tests use
 * this to show that the home page leaves no gap to the scene, and that an open window covers
 * everything beneath it.
 */
#include <set>

#include "gameplay/actors/Player.h"
#include "support/ScreenTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct TouchAreas : ScreenTest {
    /// Which of `paths` a finger can touch somewhere on the screen. The banner does not count; "scene" and "other"
    /// stand for the rest.
    std::set<std::string> Touchable(const std::vector<std::string>& paths) {
        constexpr int Steps = 40;
        const auto& root = ui::Root::Instance();
        std::set<std::string> touched;
        for (int i = 0; i < Steps * Steps; ++i) {
            // The half puts each point in the middle of its square, off the screen's edges: the
            // first of 40 lies at 0.5 / 40 = 0.0125 of the width.
            const Vec2 place = (Vec2(i % Steps, i / Steps) + 0.5f) / float{Steps};
            const ui::Object* hit = ui::Stage::HitTest(root.LocalToGlobal(place * root.Size()));
            // A hit outside the root belongs to the banner; no hit at all means the touch reaches
            // the scene.
            if (hit && !hit->IsWithin(root)) continue;
            const auto path =
                std::ranges::find_if(paths, [&](const auto& p) { return hit && hit->IsWithin(Named(p)); });
            touched.insert(path != paths.end() ? *path : hit ? "other" : "scene");
        }
        return touched;
    }

    // Takes a window's name or the path of a part, trying the windows first.
    ui::Object& Named(const std::string& path) {
        ui::Object* window = UIManager::Singleton().GetWindow(path);
        return window ? *window : At(path);
    }
};

TEST_F(TouchAreas, OnTheHomePageEveryTouchStartsTheRunOrPressesAButton) {
    StartAtLevel(11);
    Play("wait 1");
    const std::vector<std::string> targets{"MainWindow/main/touchBeginLoader", "MainWindow/main/settingBtn",
                                           "MainWindow/main/shopBtn", "MainWindow/main/fruitAdBtn",
                                           "MainWindow/greenCoin1Btn"};
    // Equal sets mean that each target can be reached somewhere and that neither scene nor other
    // turned up.
    EXPECT_THAT(Touchable(targets), testing::UnorderedElementsAreArray(targets));
}

TEST_F(TouchAreas, NoTouchGetsPastTheSlotTheSettingsTheWheelOrTheFailPage) {
    StartAtLevel(11);
    Play("wait 1");
    for (const auto& [window, open, close] :
         {std::array<std::string, 3>{"SlotWindow", "greenCoin1Btn", "slotScroll/closeBtn"},
          {"SettingWindow", "main/settingBtn", "closeBtn"},
          {"FruitWindow", "main/fruitAdBtn", "Btn"}}) {
        Play("tap MainWindow/" + open + "\nwait 0.5");
        EXPECT_THAT(Touchable({window}), ElementsAre(window));
        // The wheel's button cannot be tapped before its spin is over, hence the 6 s.
        Play(fmt::format("wait 6\ntap {}/{}\nwait 0.5", window, close));
    }
    Play("down 270 500\nup");
    Player::Singleton()->HandleDeadUI();
    Play("wait 2");
    EXPECT_THAT(Touchable({"GameEndWindow"}), ElementsAre("GameEndWindow"));
}

}  // namespace
