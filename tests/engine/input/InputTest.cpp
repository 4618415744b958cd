/*
 * Feeds raw mouse, finger and key events to the input system, runs frames and checks the gestures
 * that come out. The fixture's listeners all write into one list, so a test sees the order of
 * gestures from different recognisers as well as their number. What is fed waits for the next
 * frame, so tests feed, run and then assert; only the loss of focus is checked without a frame in
 * between.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/input/DragRecogniser.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/Input.h"
#include "engine/input/LongPressRecogniser.h"
#include "engine/input/TapRecogniser.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::Input;
using testing::ElementsAre;

namespace {

class InputTest : public EngineTest {
protected:
    InputTest() {
        SceneObject& gestures = Make(R"({"include": "Prefab/Gestures"})");
        Hear<FingerDownDetector>(gestures, "down");
        Hear<FingerUpDetector>(gestures, "up");
        Hear<LongPressRecogniser>(gestures, "long");
        const auto onTap = [this](const TapGesture& tap) { heard.push_back(fmt::format("tap {}", tap.taps)); };
        gestures.Get<TapRecogniser>()->onGesture.Add({this, onTap});
        // Each phase overwrites `drag`, but only the start and the end go into the list, as
        // updates would fill it with one entry per move.
        const auto onDrag = [this](const DragGesture& gesture) {
            drag = gesture;
            if (drag.phase != GesturePhase::Updated)
                heard.push_back(drag.phase == GesturePhase::Ended ? "drop" : "drag");
        };
        gestures.Get<DragRecogniser>()->onGesture.Add({this, onDrag});
    }

    template <class T>
    void Hear(SceneObject& gestures, const char* name) {
        gestures.Get<T>()->onGesture.Add({this, [this, name](const auto&) { heard.push_back(name); }});
    }

    std::vector<std::string> heard;
    DragGesture drag;
};

TEST_F(InputTest, ClicksFasterThanTheFramesAreAllSeenAsFingers) {
    FeedMouseMove({30, 40});
    // Two whole clicks are queued before the first frame. Had the frame read only the latest state
    // of the button, it would have found it up and seen nothing.
    for (const bool isDown : {true, false, true, false}) FeedMouseButton(0, isDown);
    RunFrames(1);
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].position, Vec2(30, 40));
    EXPECT_TRUE(WasMousePressed(0));
    RunFrames(1);
    EXPECT_TRUE(WasMouseReleased(0));
    RunFrames(3);
    EXPECT_TRUE(Touches().empty());
    EXPECT_THAT(heard, ElementsAre("down", "tap 1", "up", "down", "tap 2", "up"));
}

TEST_F(InputTest, AFingerThatStaysIsOneLongPressAndNoTap) {
    FeedFingerDown(0, {100, 100});
    FeedFingerMove(0, {101, 100});
    RunSeconds(1);
    FeedFingerUp(0);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("down", "long", "up"));
}

TEST_F(InputTest, ADragFollowsItsOwnFingerAndIsNoTapEvenBackAtItsStart) {
    FeedFingerDown(0, {100, 100});
    FeedFingerMove(0, {150, 100});
    RunFrames(2);
    // The second finger is heard going down, yet `drag` goes on from the first one alone: from
    // (150, 100) to (150, 130) is a move of (0, 30).
    FeedFingerDown(1, {400, 400});
    FeedFingerMove(0, {150, 130});
    RunFrames(1);
    EXPECT_EQ(drag.startPosition, Vec2(100, 100));
    EXPECT_EQ(drag.deltaMove, Vec2(0, 30));

    FeedFingerUp(1);
    RunFrames(1);
    // The finger lifts exactly where it landed, so the distance from start to end is zero; the
    // drag that has already begun is what rules out a tap.
    FeedFingerMove(0, {100, 100});
    FeedFingerUp(0);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("down", "drag", "down", "up", "drop", "up"));
}

TEST_F(InputTest, TheFilterKeepsATouchWaitingButNeverCutsOneOff) {
    bool isOpen = false;
    Gestures::SetGlobalFilter({this, [&](int, Vec2) { return isOpen; }});
    FeedFingerDown(0, {100, 100});
    FeedFingerMove(0, {200, 100});
    RunFrames(5);
    EXPECT_TRUE(heard.empty());

    isOpen = true;
    RunFrames(1);
    // The filter shuts again as soon as the touch is let in, and the drag must still run to its
    // end. Its start is (200, 100), where the finger was when let in, and not (100, 100), where it
    // landed.
    isOpen = false;
    FeedFingerMove(0, {250, 100});
    RunFrames(1);
    FeedFingerUp(0);
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("down", "drag", "drop", "up"));
    EXPECT_EQ(drag.startPosition, Vec2(200, 100));
}

TEST_F(InputTest, LosingFocusEndsTouchesAndKeysAtOnceAndWithoutATap) {
    FeedFingerDown(0, {100, 100});
    FeedKey(Key::Space, true);
    RunFrames(1);
    // No frame runs before the checks, so the "up" and the release of the key must come from
    // within this call.
    Engine::SetFocus(false);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
    EXPECT_FALSE(IsKeyHeld(Key::Space));

    Engine::SetFocus(true);
    // The finger's touch has already ended, so its later move and lift must not bring it back or
    // raise a second "up".
    FeedFingerMove(0, {200, 100});
    FeedFingerUp(0);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

}  // namespace
