/*
 * Loads the developer scene from its asset and checks that its small demo behaviours work
 * together: dragging the player, a probe that walks and turns at edges, and a watcher that follows
 * a walking agent. Each test gets a freshly loaded scene that has already run for half a second.
 */
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "gameplay/dev/TestPath.h"
#include "gameplay/dev/TestRay.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct DeveloperScene : EngineTest {
    DeveloperScene() {
        Scene::Load(*Assets::Load<Template>("scenes/developer"));
        RunSeconds(0.5);
    }
};

TEST_F(DeveloperScene, ADragWalksThePlayerAndItsPressShakesTheTile) {
    // The finger moves along x alone and is never lifted, so the player keeps walking and ends up
    // facing (1, 0, 0).
    Input::FeedFingerDown(0, {270, 300});
    Input::FeedFingerMove(0, {470, 300});
    RunFrames(3);
    EXPECT_GT(Scene::Find("tile")->Position().y, 0.1f);

    RunSeconds(1);
    EXPECT_GT(Scene::Find("player")->Position().x, 0);
    EXPECT_THAT(Scene::Find("player")->Facing(), IsAt(1, 0, 0, 0.05f));
    EXPECT_NEAR(Scene::Find("tile")->Position().y, 0, 1e-4);
}

TEST_F(DeveloperScene, TheProbeWalksOnAndTurnsAtTheEdges) {
    SceneObject& probe = *Scene::Find("probe");
    // Reaching the far side first makes the later z below 0 proof of a turn and not merely of
    // where it started.
    ASSERT_TRUE(RunUntil([&] { return probe.Position().z > 4.5f; }, 10));
    EXPECT_TRUE(RunUntil([&] { return probe.Position().z < 0; }, 20));
    EXPECT_NEAR(probe.Position().y, 0, 0.05);
    EXPECT_GT(TimesLogged("hitL"), 0);

    // It shows its probe, down from a point ahead of it, and its way to the next waypoint: lines that it makes itself.
    ASSERT_TRUE(probe.Find("probeLine") && probe.Find("pathLine"));
    const SceneObject& probeLine = *probe.Find("probeLine");
    const SceneObject& pathLine = *probe.Find("pathLine");
    EXPECT_TRUE(probeLine.Get<MeshRenderer>()->mesh && pathLine.Get<MeshRenderer>()->mesh);
    EXPECT_THAT(probeLine.Facing(), IsAt(0, -1, 0));
    // A line's z scale is its length: 0.1 for the probe, and the distance to the next waypoint for
    // the path.
    EXPECT_NEAR(probeLine.LocalScale().z, 0.1f, 1e-4);
    EXPECT_THAT(Flat(probeLine.Position()), IsNear(Flat(probe.Position() + probe.Facing()), 1e-3f));
    EXPECT_THAT(Flat(pathLine.Position()), IsNear(Flat(probe.Position()), 1e-3f));
    EXPECT_NEAR(pathLine.LocalScale().z, Distance(probe.Position(), probe.Get<TestRay>()->pos), 1e-3);
}

TEST_F(DeveloperScene, TheWalkerIsWatchedAndTheStatueHoldsItsPose) {
    const TestPath& watcher = *Scene::Find<TestPath>();
    EXPECT_FALSE(watcher.IsMoving());
    Scene::Find<NavAgent>()->SetDestination({0, 0, -5});
    // No frame has run since the destination was set, so the watcher has to notice a new path at
    // once.
    EXPECT_TRUE(watcher.IsMoving());

    const SceneObject& figure = *Scene::Find("statue")->Find("figure");
    // The pose looks downwards, with y below -0.1, and has to be exactly the same a second later.
    const Vec3 facing = figure.Facing();
    RunSeconds(1);
    EXPECT_LT(watcher.Object().Position().z, -3);
    EXPECT_LT(facing.y, -0.1f);
    EXPECT_EQ(figure.Facing(), facing);
}

}  // namespace
