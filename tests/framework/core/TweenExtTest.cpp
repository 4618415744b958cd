/*
 * Runs timed and frame-counted helpers on the fixture's simulated clock and checks what their
 * callbacks reported and when. A test starts some calls, advances time by seconds or frames, then
 * compares a log or the shared call counter with the expected state. The counter adds up over a
 * whole test, so later expectations include earlier calls. Several tests end by checking that no
 * tween is left running.
 */
#include "engine/core/Clock.h"
#include "framework/core/TweenExt.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct TweenExtTest : EngineTest {
    // Each call makes a new action, but all of them raise the same counter, so a test can total
    // the completions of several helpers.
    Action Count() {
        return {this, [this] { ++calls; }};
    }
    int calls = 0;
};

TEST_F(TweenExtTest, AThrottledValueReportsItsFirstUpdateLargeStepsAndItsEnd) {
    std::vector<float> reported;
    // Reports come 24 apart, the first whole step above 0.39 * 60 = 23.4: 1, 25, 49. The next
    // would be 73, past the end, so the end value 60 is reported instead. Rounding allows the
    // exact comparison.
    TweenExt::Value(0, 60, 1, 0.39f, {this, [&](float value) { reported.push_back(std::round(value)); }}, Count());
    RunSeconds(1);
    EXPECT_THAT(reported, testing::ElementsAre(1, 25, 49, 60));
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenExtTest, ALongDelayCountsTimeSpentSuspendedAndAShortOneDoesNot) {
    std::string fired;
    TweenExt::delayedCall(nullptr, 600, {this, [&](const std::any&) { fired += "long "; }});
    TweenExt::delayedCall(nullptr, 10, {this, [&](const std::any&) { fired += "short"; }});
    // The hour skipped here is enough for the 600-second call but does nothing for the 10-second
    // one, which needs its time in frames: 9 seconds are too few, 9 + 2 = 11 enough.
    Clock::SkipWallClock(3600);
    RunSeconds(9);
    EXPECT_EQ(fired, "long ");
    RunSeconds(2);
    EXPECT_EQ(fired, "long short");

    // Unsuspended, a long delay comes once, at the first tick that reaches its deadline in whole seconds.
    TweenExt::delayedCall(nullptr, 10.5f, {this, [&](const std::any&) { fired += " late"; }});
    RunSeconds(9.9);
    EXPECT_EQ(fired, "long short");
    RunSeconds(1.1);
    EXPECT_EQ(fired, "long short late");
    RunSeconds(20);
    EXPECT_EQ(fired, "long short late");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenExtTest, ARepetitionEndsWhenItSaysSoOrHasMadeItsCalls) {
    TweenExt::LoopCall(nullptr, 1, {this, [this] { return ++calls < 3; }});
    // The first call comes at once, before any time has run. The third returns false, as 3 < 3
    // fails, and ends the loop although five seconds pass.
    EXPECT_EQ(calls, 1);
    RunSeconds(5);
    EXPECT_EQ(calls, 3);

    TweenExt::LoopCall(nullptr, 1, [] { return false; });
    TweenExt::RepeatCall(nullptr, 1, 2, Count());
    RunSeconds(5);
    // The loop that returns false at once adds nothing to the counter, so the 3 from above plus
    // two repeated calls make 5.
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(Tweens::Count(), 0);
    // An empty callback starts no tween, and the caller gets the None handle.
    EXPECT_EQ(TweenExt::LoopCall(nullptr, 1, {}), Tweens::None);
}

TEST_F(TweenExtTest, AFrameDelayedCallComesAtTheEndOfThatFrame) {
    for (const int frames : {0, 1, 2}) TweenExt::WaitForFrameCall(frames, Count());
    TweenExt::CancelWaitForNextFrameCall(TweenExt::WaitForNextFrameCall(Count()));
    // The zero-frame call has already come before the first frame runs. The last two values are
    // equal because the cancelled call must never add to the count.
    for (const int expected : {1, 2, 3, 3}) {
        EXPECT_EQ(calls, expected);
        RunFrames(1);
    }
}

TEST_F(TweenExtTest, ABodyMoveCompletesOnceHoweverItEnds) {
    SceneObject& kept = Scene::Create("kept");
    SceneObject& lost = Scene::Create("lost");
    TweenExt::MoveBody(&kept, 1, {}, {}, Count(), Ease::Linear);
    TweenExt::MoveBody(
        &kept, 1, [](float) { FAIL(); }, [] { return true; }, Count(), Ease::Linear);
    TweenExt::MoveBody(&lost, 1, {}, {}, Count(), Ease::Linear);
    lost.Destroy();
    RunFrames(2);
    // Two of the three have completed by now: the one whose end condition holds from the start,
    // without its step callback ever running, and the one whose object was destroyed. The plain
    // move completes only after its full second.
    EXPECT_EQ(calls, 2);
    RunSeconds(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenExtTest, EveryFlightEndsAtItsGoal) {
    SceneObject& goal = Make(R"({"pos": [2, 1, 6]})");
    using Flight = std::function<void(SceneObject&)>;
    const Flight flights[] = {
        [&](SceneObject& o) { TweenExt::TransPosRotScale(o, goal, 1); },
        [&](SceneObject& o) { TweenExt::MoveToTrans(o, &goal, 0.2f); },
        [&](SceneObject& o) { TweenExt::MoveToTransform(o, &goal, 9); },
        [&](SceneObject& o) { TweenExt::MoveWithDir(o, goal.Position(), Length(goal.Position()), 1); },
        [&](SceneObject& o) { TweenExt::MoveWithBezier(&o, goal.Position(), 9, 2); },
        [&](SceneObject& o) { TweenExt::MoveWithcurve(&o, goal.Position(), 9, 2); },
    };
    for (const Flight& fly : flights) {
        SceneObject& object = Scene::Create("flyer");
        fly(object);
        RunSeconds(2);
        EXPECT_THAT(object.Position(), IsNear(goal.Position(), 0.01f));
        EXPECT_EQ(Tweens::Count(), 0);
    }
}

}  // namespace
