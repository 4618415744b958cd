/*
 * Checks the tween engine by running it through simulated frames and reading what it did to a
 * value, a counter or a scene object. The tests advance time with RunSeconds or RunFrames, and
 * Count() supplies a callback that raises the counter they share.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct TweensTest : EngineTest {
    Action Count() {
        return {this, [this] { ++calls; }};
    }
    int calls = 0;
};

TEST_F(TweensTest, EveryEaseIsContinuousAndEndsOnItsExactValue) {
    for (const auto [name, ease] : NamesOf(Ease{})) {
        float last = 0.1f;
        const auto follow = [&, name = name](float value) {
            EXPECT_NEAR(value, last, 0.08f) << name;
            last = value;
        };
        Tweens::Value(0.1f, 0.7f, 2, {this, follow}).WithEase(ease);
        RunSeconds(2);
        EXPECT_EQ(last, ease == Ease::Shake ? 0.1f : 0.7f) << name;
    }
}

TEST_F(TweensTest, ADelayOfZeroWaitsForTheNextUpdate) {
    // The inner call is made from inside a callback, so it has to wait for the following update
    // and leaves the count at 0 after the first frame.
    Tweens::DelayedCall(-1, {this, [this] { Tweens::DelayedCall(0, Count()); }});
    RunFrames(1);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweensTest, ARepetitionKeepsItsPaceAndMayCancelItself) {
    // At 60 frames a second 0.025 s is one and a half frames. Reaching 40 calls needs the
    // remainder carried over, as waiting for whole frames would give 30.
    const int steady = Tweens::DelayedCall(0.025f, Count()).Repeat(Tween::Endless).Id();
    RunSeconds(1);
    EXPECT_EQ(calls, 40);

    int own = 0;
    // The lambda reads its id by reference, since the id is known only once the whole chain has
    // returned.
    own = Tweens::DelayedCall(0, {this, [&] { Tweens::Cancel(own); }}).OnComplete(Count()).Id();
    for (const int id : {0, -1, steady, steady, 9999}) Tweens::Cancel(id);
    RunSeconds(1);
    EXPECT_EQ(calls, 40);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweensTest, ABoundTweenRunsWhileItsObjectIsInactiveAndEndsUncompletedWithIt) {
    SceneObject& object = Scene::Create("mover");
    object.SetActive(false);
    Tweens::MoveLocalZ(object, 4, 1).After(0.5f).OnComplete(Count());
    Tweens::Turn(object, Up, 540, 1);
    RunSeconds(1);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 2));
    EXPECT_THAT(object.Facing(), IsAt(0, 0, -1));

    object.Destroy();
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
