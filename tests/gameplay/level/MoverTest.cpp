/*
 * Runs moving scenery for measured times and checks where it ends up: a shuttle, a swinging
 * platform, two rotators, a sign that rights itself, and a scrolling, dissolving surface. The
 * objects are built from JSON and then left to the engine's frames, so the waits in the tests
 * follow from the speeds and pauses given there.
 */
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using MoverTest = EngineTest;

TEST_F(MoverTest, AShuttleLeavesAtOnceArrivesAtAnySpeedAndWaits) {
    // At 13.7 the trip of 4 units takes 0.29 seconds, and the last step would overshoot if it were
    // not cut off at the target.
    for (const float speed : {2.0f, 13.7f}) {
        const SceneObject& deck = Make(fmt::format(R"({{"children": [{{"name": "deck", "components": {{"MoveBridgeMono":
            {{"startNode": "../a", "endNode": "../b", "isToEnd": false, "interval": 3, "curSpeed": {}}}}}}},
            {{"name": "a", "pos": [0, 9, 4]}}, {{"name": "b", "pos": [0, 1, 0]}}]}})",
                                                   speed))
                                      .Child(0);
        RunSeconds(4 / speed + 0.1);
        // The deck goes to "a" first, as isToEnd is false. It takes the z of that node but the
        // height of "b", 1 and not 9.
        EXPECT_THAT(deck.Position(), IsAt(0, 1, 4));
        // That makes 2.8 of the 3 seconds of waiting. The next run adds the remaining 0.2, the way
        // back and 0.2 to spare.
        RunSeconds(2.7);
        EXPECT_THAT(deck.Position(), IsAt(0, 1, 4));
        RunSeconds(4 / speed + 0.4);
        EXPECT_THAT(deck.Position(), IsAt(0, 1, 0));
    }
}

TEST_F(MoverTest, ASwingingPlatformTurnsRestsAndTurnsBackExactly) {
    const SceneObject& deck = Make(R"({"rot": [0, 30, 0], "components": {"RotateBridge": {}}})");
    struct Moment {
        double after;
        float bearing, tolerance;
    };
    // The times add up: at 0.9 the platform still rests at 30, at 3.5 it is halfway at -15, and at
    // 6.2 it has turned the full 90 degrees to -60. The way back mirrors this, and the tight
    // tolerance at the rests shows that no error is left over.
    for (const Moment moment :
         {Moment{0.9, 30, 0.01f}, {2.6, -15, 1}, {2.7, -60, 0.01f}, {4.6, -60, 0.01f}, {2.7, -15, 1}, {3, 30, 0.01f}}) {
        RunSeconds(moment.after);
        EXPECT_NEAR(Bearing(deck.Facing()), moment.bearing, moment.tolerance) << moment.after;
    }
}

TEST_F(MoverTest, OneRotatorGoesByTimeAndTheOtherByFrames) {
    const SceneObject& byTime =
        Make(R"({"rot": [0, 90, 0], "components": {"LoopRotate": {"rotateY": false, "rotateZ": true, "speedZ": 90}}})");
    const SceneObject& byFrame = Make(R"({"components": {"LoopRotateLocal": {"rotateAxis": "x", "speed": 4.5}}})");
    // Twenty frames of 0.05 make one second, so 90 degrees a second and 4.5 degrees a frame both
    // come to a quarter turn. With another frame length the two would differ.
    for (int frame = 0; frame < 20; ++frame) Engine::RunFrame(0.05);
    EXPECT_THAT(byTime.Facing(), IsAt(1, 0, 0));
    EXPECT_THAT(byTime.Rotation() * Right, IsAt(0, 1, 0));
    EXPECT_THAT(byFrame.Facing(), IsAt(0, -1, 0));
}

TEST_F(MoverTest, ASignFlipsWhenItsParentTurnsItOver) {
    SceneObject& wheel = Make(R"({"children": [{"components": {"AlwaysUp": {}}}]})");
    // The same wheel turns on, so the flip made at 170 has to be undone at 350, where the parent
    // is nearly upright again.
    for (const float roll : {80.0f, 170.0f, 350.0f}) {
        wheel.SetRotation(AngleAxis(roll, Forward));
        RunFrames(1);
        EXPECT_GT((wheel.Child(0).Rotation() * Up).y, 0) << roll;
    }
}

TEST_F(MoverTest, ATextureScrollsWithinItsBoundsAndAMeshDissolvesIn) {
    const MeshRenderer& renderer = *Make(R"({"components": {"MeshRenderer": {"mesh": [{"box": 1}]},
        "MatScroller": {"vertSpeed": 0.5}, "SpawnEffect": {"fadeIn": [1, 0]}}})")
                                        .Get<MeshRenderer>();
    RunSeconds(1);
    // The fade from 1 to 0 is half done after one second. At 2.5 seconds it is over, and the value
    // must rest at 0 rather than fall below.
    EXPECT_NEAR(renderer.GetFloat("_cutoff"), 0.5f, 0.05f);
    RunSeconds(1.5);
    EXPECT_EQ(renderer.GetFloat("_cutoff"), 0);
    EXPECT_NEAR(renderer.textureOffset.x, 1.48f, 0.03f);
    // 0.5 * 2.5 seconds = 1.25.
    EXPECT_NEAR(renderer.textureOffset.y, 1.25f, 0.01f);
}

}  // namespace
