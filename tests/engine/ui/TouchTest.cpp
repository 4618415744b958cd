/*
 * Sends simulated touches and typing to one page with a button, an input and a cover, and checks
 * who receives them. Handlers add words to heard, so the order of events can be compared, and
 * TakeHeard empties it between steps. The last two tests replace the button's handlers through
 * UIObjectExtension and follow its scale over time.
 */
#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "screens/bindings/UIObjectExtension.h"
#include "support/UiTest.h"

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TouchTest : public UiTest {
protected:
    TouchTest() {
        button.onTouchBegin.Add(Note("begin"));
        button.onTouchEnd.Add(Note("end"));
        button.onClick.Add(Note("click"));
    }

    static constexpr Vec2 Beside{100, 100};

    // Initialised before button, which is looked up in it, and before the constructor body adds
    // handlers to that button, so these two members must keep their order. The cover comes last
    // and lies above the others.
    Panel& page = Show(R"({"children": [
        {"name": "button", "type": "button", "size": [200, 100]},
        {"name": "input", "type": "input", "pos": [0, 300], "size": [200, 50]},
        {"name": "cover", "color": "#0008"}]})");
    Object& button = *page.Child("button");
};

TEST_F(TouchTest, AClickNeedsItsPressAndReleaseOnTheObjectButTheEndAlwaysComes) {
    Tap(button);
    EXPECT_THAT(TakeHeard(), ElementsAre("begin", "end", "click"));

    // Moving off, losing the focus, hiding and disabling each break the press, so its end comes
    // without a click. Visibility is restored in each round, while disabling is the last case and
    // is undone after the loop.
    for (const auto& interrupt : std::vector<std::function<void()>>{
             [] { MoveTo(Beside); }, [] { Engine::SetFocus(false), Engine::SetFocus(true); },
             [&] { button.SetVisible(false); }, [&] { button.SetEnabled(false); }}) {
        Down(button.GlobalCenter());
        interrupt();
        Lift();
        EXPECT_THAT(TakeHeard(), ElementsAre("begin", "end"));
        button.SetVisible(true);
    }

    button.SetEnabled(true);
    Down(Beside);
    MoveTo(button.GlobalCenter());
    Lift();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchTest, WhatCatchesATouchAndWhatLetsItThrough) {
    Object& cover = *page.Child("cover");
    EXPECT_FALSE(Stage::HitTest(Beside));
    cover.isSolid = true;
    EXPECT_FALSE(Stage::CanReach(button));
    cover.SetTouchable(false);
    EXPECT_TRUE(Stage::CanReach(button));

    // Turned by 90 degrees the button is 100 wide and 200 high: 90 below the centre is within its
    // half height of 100, but 90 to the side is beyond its half width of 50.
    button.SetRotation(90);
    EXPECT_EQ(Stage::HitTest(button.GlobalCenter() + Vec2(0, 90)), &button);
    EXPECT_FALSE(Stage::HitTest(button.GlobalCenter() + Vec2(90, 0)));

    button.SetEnabled(false);
    // A disabled button still catches the touch, but none of its handlers run.
    Tap(button);
    EXPECT_TRUE(Stage::IsTouchOnUI());
    EXPECT_THAT(heard, IsEmpty());

    Root::Instance().SetTouchable(false);
    EXPECT_FALSE(Stage::HitTest(button.GlobalCenter()));
    // The overlay does not lie under the root, so the page can be hit again although the root lets
    // touches through.
    Stage::Overlay().AddChild(page);
    EXPECT_EQ(Stage::HitTest(button.GlobalCenter()), &button);
}

TEST_F(TouchTest, AFingerIsOffTheUiAsSoonAsWhatItTouchedIsHidden) {
    button.onTouchBegin.Add({this, [this](const Event&) { button.SetVisible(false); }});
    Down(button.GlobalCenter());
    EXPECT_TRUE(Stage::IsTouchOnUI());
    RunFrames(1);
    EXPECT_FALSE(Stage::IsTouchOnUI());
}

TEST_F(TouchTest, EventsRiseToAncestorsThatAreStillAlive) {
    page.onClick.Add(Note("page"));
    Tap(button);
    EXPECT_EQ(TakeHeard().back(), "page");

    // The page goes while the click is still on its way up, so its own handler must not add "page"
    // after "click". Neither page nor button is used after this.
    button.onClick.Add({this, [this](const Event&) { page.Dispose(); }});
    Tap(button);
    EXPECT_EQ(heard.back(), "click");
}

TEST_F(TouchTest, AnInputTakesTypingOnlyWhileItHasTheFocus) {
    TextInput& input = *page.Child<TextInput>("input");
    Tap(input);
    // One backspace removes all three bytes of 关 and the other the lone byte 80, which leaves
    // "123". The frames let the input read this before the tap on the button takes the focus away,
    // and the 4 is then dropped.
    Input::FeedText("12关\b3\x80\b");  // A byte that starts no character goes alone.
    RunFrames(2);
    Tap(button);
    Input::FeedText("4");
    RunFrames(1);
    EXPECT_EQ(input.Text(), "123");
}

TEST_F(TouchTest, APressAnimationReplacesEarlierHandlersAndSettlesAfterAQuickRelease) {
    for (const char* name : {"first", "second"})
        UIObjectExtension::Set(&button, {this, [this, name] { heard.emplace_back(name); }});
    Down(button.GlobalCenter());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.95f);
    Lift();
    EXPECT_THAT(heard, ElementsAre("second"));

    Tap(button);
    // Even after a quick tap the scale has to reach its peak of 1.05 exactly before it settles at
    // 1.
    EXPECT_TRUE(RunUntil([&] { return button.Scale().x == 1.05f; }, 0.15));
    RunSeconds(0.1);
    EXPECT_EQ(button.Scale(), Vec2(1));
}

TEST_F(TouchTest, WithoutAPressAnimationOnlyTheClickIsSetAndTheLongFormTellsWhenTheButtonHasSettled) {
    const auto note = [this](const char* what) -> Action { return {this, [this, what] { heard.emplace_back(what); }}; };
    // With TapAnim::no the scale stays at 1 and just the click handler is replaced, so "begin" and
    // "end" still come from the fixture.
    UIObjectExtension::Set(&button, note("clicked"), TapAnim::no, 0.5f, 0.1f, 1.5f, 0.1f);
    Down(button.GlobalCenter());
    RunSeconds(0.2);
    Lift();
    RunSeconds(0.2);
    EXPECT_EQ(button.Scale(), Vec2(1));
    EXPECT_THAT(TakeHeard(), ElementsAre("begin", "end", "clicked")) << "its own press handlers stay";

    UIObjectExtension::Set(&button, note("clicked"), note("settled"), TapAnim::scale, 0.5f, 0.1f, 1.5f, 0.2f);
    Down(button.GlobalCenter());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(button.Scale().x, 0.5f);
    Lift();
    EXPECT_THAT(TakeHeard(), ElementsAre("clicked")) << "the click does not wait for the animation";
    RunSeconds(0.25);  // Up to 1.5 in 0.2 s, and back to 1 in 0.1 s.
    EXPECT_THAT(heard, IsEmpty());
    RunSeconds(0.1);
    EXPECT_THAT(heard, ElementsAre("settled"));
    EXPECT_EQ(button.Scale(), Vec2(1));
}

}  // namespace
