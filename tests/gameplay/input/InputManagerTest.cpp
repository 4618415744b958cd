/*
 * Feeds raw fingers, keys and mouse buttons into the engine and checks which events the
 * InputManager passes on. The fixture puts a solid panel over part of the screen and registers
 * handlers that write short words into a list, so a test compares a stroke with the words it
 * leaves. Runs of one word are merged, which keeps the lists independent of the number of frames.
 * Polled input is tested separately, because it is reported when HandleInput is called.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Stage.h"
#include "gameplay/input/InputManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::Input;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// The left half of the screen is UI.
constexpr Vec2 OnUi{100, 400}, OnScene{400, 400}, ElsewhereOnScene{500, 400};

class InputManagerTest : public EngineTest {
protected:
    InputManagerTest() {
        Screen::SetWindowSize(540, 960);
        area.name = "touchArea";
        area.isSolid = true;
        // The interface is 720 units wide on 540 pixels, so 360 units cover the pixels up to x =
        // 270. A finger at 100 is on the panel, and at 400 or 500 it is beside it.
        area.SetSize({360, 1280});
        ui::Root::Instance().AddChild(area);

        hub.Init();
        hub.RegisterFingerDownHandle({this, [this](auto&) { Hear("down"); }});
        hub.RegisterFingerUpHandle({this, [this](auto&) { Hear("up"); }});
        hub.RegisterSceneDragHandle({this, [this](auto&) { Hear("drag"); }});
        hub.RegisterSceneDragEndHandle({this, [this] { Hear("drop"); }});
        hub.RegisterSceneTapHandle({this, [this](auto&) { Hear("tap"); }});
    }

    /// A run of the same event counts once.
    void Hear(const std::string& event) {
        if (heard.empty() || heard.back() != event) heard.push_back(event);
    }

    // Leaves the finger pressed. The first move goes to where the finger already is, so a path of
    // one point contains no motion and can still be a tap.
    static void PressAlong(const std::vector<Vec2>& path) {
        FeedFingerDown(0, path.front());
        for (const Vec2 point : path) {
            FeedFingerMove(0, point);
            RunFrames(2);
        }
    }

    static void Stroke(const std::vector<Vec2>& path) {
        PressAlong(path);
        FeedFingerUp(0);
        RunFrames(2);
    }

    InputManager& hub = InputManager::Singleton();
    ui::Panel& area = ui::Make<ui::Panel>();
    std::vector<std::string> heard;
};

TEST_F(InputManagerTest, TheUiKeepsWhatBeginsOnItButNeverAFingerThatSteers) {
    // A drag needs a step on the scene: going straight from there onto the panel gives neither
    // drag nor tap. A finger that began on the panel is heard when it lifts, even if it has left
    // for the scene.
    const std::pair<std::vector<Vec2>, std::vector<std::string>> cases[] = {
        {{OnScene}, {"down", "tap", "up"}},
        {{OnUi}, {}},
        {{OnScene, ElsewhereOnScene, OnUi}, {"down", "drag", "drop", "up"}},
        {{OnScene, OnUi}, {"down", "up"}},
        {{OnUi, OnUi + 20.0f, OnScene}, {"up"}}};
    for (const auto& [path, events] : cases) {
        heard.clear();
        Stroke(path);
        EXPECT_THAT(heard, ElementsAreArray(events));
    }
}

TEST_F(InputManagerTest, TheFingerThatHidesTheUiGoesOnToSteerUntilFocusIsLost) {
    // The panel vanishes under the finger, so the next point falls on the scene and starts a drag
    // without a "down" before it.
    area.onTouchBegin.Add({this, [this](auto&) { area.SetVisible(false); }});
    PressAlong({OnUi, OnUi + 20.0f});
    // The panel comes back under the finger, but the drag goes on. It ends with the loss of focus,
    // though the finger was never lifted.
    area.SetVisible(true);
    RunFrames(1);
    Engine::SetFocus(false);
    EXPECT_THAT(heard, ElementsAre("drag", "drop", "up"));
}

TEST_F(InputManagerTest, APinchHoldsDragsBackUntilShortlyAfterItsEnd) {
    hub.RegisterScenePinchHandle({this, [this](auto&) { Hear("pinch"); }});
    PressAlong({OnScene, ElsewhereOnScene});
    FeedFingerDown(1, {500, 500});
    FeedFingerMove(1, {500, 600});
    RunFrames(3);
    FeedFingerUp(1);
    // Finger 0 is still pressed. Its drag is held back 0.12 seconds after the pinch and is heard
    // again by 0.22 seconds.
    RunSeconds(0.12);
    EXPECT_THAT(heard, ElementsAre("down", "drag", "down", "drag", "pinch", "up"));
    RunSeconds(0.1);
    EXPECT_EQ(heard.back(), "drag");
}

TEST_F(InputManagerTest, TheLastFilterDecidesUntilAFingerCtrLetsEverythingThrough) {
    hub.SetGlobalFilter([] { return true; });
    // The second filter replaces the first. Were they combined so that one yes is enough, the
    // stroke would be heard.
    hub.SetGlobalFilter([] { return false; });
    Stroke({OnScene});
    EXPECT_TRUE(heard.empty());

    Make(R"({"components": {"FingerCtr": {}}})");
    RunFrames(1);
    Stroke({OnScene});
    EXPECT_THAT(heard, ElementsAre("down", "tap", "up"));
}

TEST_F(InputManagerTest, ThePollReportsButtonsKeysAndZoomInOrder) {
    std::vector<std::string> polled;
    const auto note = [&](const char* what, auto value) { polled.push_back(fmt::format("{} {}", what, value)); };
    hub.RegisterKeyHandle({this, [&](Key key) { note("key", static_cast<int>(key)); }});
    hub.RegisterKeyDownHandle({this, [&](Key key) { note("keyDown", static_cast<int>(key)); }});
    hub.RegisterZoomHandle({this, [&](float zoom, float) { note("zoom", zoom); }});
    hub.RegisterMouseUpHandle({this, [&](int button, Vec2) { note("mouseUp", button); }});
    // Runs a frame so that the fed input arrives, then polls, and empties the list so that the
    // next call returns just its own events.
    const auto poll = [&] {
        RunFrames(1);
        hub.HandleInput(0.02f);
        return std::exchange(polled, {});
    };
    FeedKey(Key::Space, true);
    FeedMouseButton(1, true);
    FeedFingerDown(0, {0, 0});
    FeedFingerDown(1, {100, 0});
    // The zoom starts at 0 because there is no earlier distance to compare with. A pressed key
    // gives "keyDown" once and "key" on both polls during which it is held.
    EXPECT_THAT(poll(), ElementsAre("zoom 0", "keyDown 44", "key 44"));
    FeedMouseButton(1, false);
    FeedFingerMove(1, {200, 0});
    // The fingers part by 100 pixels here and close by 25 below. The latter gives -0.25, a
    // hundredth for a pixel, so the 0.3 here is a capped step and not 1.
    EXPECT_THAT(poll(), ElementsAre("mouseUp 1", "zoom 0.3", "key 44"));
    FeedKey(Key::Space, false);
    FeedFingerMove(1, {175, 0});
    EXPECT_THAT(poll(), ElementsAre("zoom -0.25"));
}

TEST_F(InputManagerTest, AKeywordHearsOnceOfTheUiObjectAFingerMovesOnto) {
    int touches = 0;
    // "Area" is found within the name "touchArea". The last two points lie on that same object, so
    // it is reported once.
    hub.RegisterUITouchMoveHandle("Area", {this, [&](ui::Object&) { ++touches; }});
    hub.RegisterUITouchMoveHandle("Btn", {this, [](ui::Object&) { ADD_FAILURE(); }});
    auto& follower = ui::Make<ui::Panel>();
    hub.RegisterTouchFollow(follower);
    Stroke({OnScene, OnUi, {90, 660}});
    EXPECT_EQ(touches, 1);
    // The finger ends at (90, 660) in pixels. In interface units that is 90 * 720 / 540 = 120
    // across and (960 - 660) * 720 / 540 = 400 down, as y is counted from the top there.
    EXPECT_LT(Distance(follower.Position(), {120, 400}), 0.01f);
}

TEST_F(InputManagerTest, ClickTellsSingleFromDoubleClicksOnItsOwnCollider) {
    Make(R"({"pos": [0, 0, -5], "components": {"Camera": {}}})");
    Make(R"({"name": "box", "components": {"BoxCollider": {}, "Click": {}}})");
    const Vec2 middle = Screen::Size() / 2.0f;
    Stroke({middle});
    Stroke({ElsewhereOnScene});
    // The pause lets the first click count as single. Without it, the next one could join it as a
    // double click.
    RunSeconds(0.4);
    Stroke({middle});
    Stroke({middle});
    RunSeconds(0.4);
    EXPECT_EQ(TimesLogged("box单击事件被触发"), 1);
    EXPECT_EQ(TimesLogged("box双击事件被触发"), 1);
}

}  // namespace
