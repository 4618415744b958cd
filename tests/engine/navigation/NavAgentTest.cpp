/*
 * Lets agents walk over floors built in each test and checks where they stand after a number of
 * physics steps, 50 to the second. Chase gives everyone in `crowd` the same goal and runs the
 * steps, and ExpectAllStandingNear then checks the same list, so a test fills `crowd` before it
 * calls either. Goals often lie off the floor, where the agents should gather at the nearest
 * ground and not fall.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavSurface.h"
#include "support/PhysicsTest.h"

using namespace engine;

namespace {

class NavAgentTest : public PhysicsTest {
protected:
    static NavAgent& Agent(const Object& object) { return *object.Get<NavAgent>(); }

    /// A ring of floors, 12 across, round a hole 6 across.
    static void Ring() {
        // The side floors cover x from 3 to 6 and all 12 in z; the other two fill the 6 between
        // them, so the four meet at their edges without overlapping.
        for (const float side : {-4.5f, 4.5f}) {
            Floor(side, 0, 3, 12);
            Floor(0, side, 6, 3);
        }
    }

    void Chase(Vec3 goal, int seconds) {
        for (const Object* one : crowd) Agent(*one).SetDestination(goal);
        RunSteps(50 * seconds);
    }

    void ExpectAllStandingNear(Vec3 point, float distance) {
        for (const Object* one : crowd) {
            ASSERT_NEAR(one->Position().y, 0, 0.005f) << ToText(one->Position());
            ASSERT_THAT(one->Position(), IsNear(point, distance));
        }
    }

    std::vector<Object*> crowd;
};

TEST_F(NavAgentTest, WalksAtItsSpeedStopsAndArrives) {
    Floor(0, 0, 20, 20);
    RunSteps(10);
    Object& walker = Capsule({-8, 0, 0}, 2);
    NavAgent& agent = Agent(walker);
    EXPECT_TRUE(agent.IsOnMesh());
    agent.stoppingDistance = 1;
    agent.SetDestination({2, 0, 0});
    EXPECT_TRUE(agent.IsPathPending());
    // 100 steps are two seconds, and at 2 a second the walker covers a little under 4 of its 10
    // units. The distance left, about 6.2, is measured to the goal itself and not to where it will
    // stop, 1 short of it.
    RunSteps(100);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_THAT(agent.Velocity(), IsAt(2, 0, 0));
    EXPECT_THAT(walker.Facing(), IsAt(1, 0, 0));
    EXPECT_NEAR(agent.RemainingDistance(), 6.2f, 0.1f);

    agent.isStopped = true;
    RunSteps(40);
    EXPECT_TRUE(Body(walker).IsSleeping());
    agent.isStopped = false;
    RunSteps(200);
    EXPECT_THAT(walker.Position(), IsAt(1, 0, 0, 0.06f));

    agent.SetDestination({-8, 0, 0});
    RunSteps(25);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_THAT(Body(walker).Velocity(), IsAt(0, 0, 0));
}

TEST_F(NavAgentTest, ACrowdGoesRoundAHoleAndAWall) {
    Ring();
    // As wide as the ring's left arm, the wall shuts the short way, so the crowd has to go round
    // by the other side of the hole.
    Box("Wall", {-4.5f, 1, 0}, {3, 2, 0.3f});
    crowd = Crowd(40, 10, {-3.5f, 0, -5.3f}, 3);
    Chase({-4.5f, 0, 4.5f}, 16);
    ExpectAllStandingNear({-4.5f, 0, 4.5f}, 3.5f);
}

TEST_F(NavAgentTest, CrowdPressurePushesNoneOverAnEdgeOrACorner) {
    Floor(0, 0, 9, 12);
    crowd = Crowd(200, 14, {-3.25f, 0, -4}, 3.5f);
    // The floor ends at x = ±4.5 and z = ±6, so the goals lie beyond an edge, beyond a corner and
    // on an edge.
    for (const Vec3 goal : {Vec3{0, 0, 9}, Vec3{7, 0, -9}, Vec3{-4.5f, 0, 0}}) {
        Chase(goal, 8);
        ExpectAllStandingNear(goal, 12);
    }
}

TEST_F(NavAgentTest, OnlyABodyWhoseAgentIsOffCanBePushedOver) {
    Floor(0, 0, 6, 6);
    crowd = {&Capsule({-1, 0, 2.95f}, 2)};
    Object& knocked = Capsule({1, 0, 2}, 2);
    Agent(knocked).SetEnabled(false);
    for (int step = 0; step < 50; ++step, RunSteps(1))
        for (const Object* one : {crowd[0], &knocked}) Body(*one).SetVelocity({0, Body(*one).Velocity().y, 6});
    ExpectAllStandingNear({-1, 0, 2.75f}, 0.1f);
    EXPECT_LT(knocked.Position().y, -1);
}

TEST_F(NavAgentTest, AgentsSurviveRebuildsAndFindAPlatformThatArrives) {
    Object& first = Floor(0, 0, 6, 6);
    crowd = Crowd(20, 5, {-1, 0, -2}, 3);
    Chase({0, 0, 12}, 1);
    // The mesh is rebuilt under agents that are already on their way to a goal that has no ground
    // yet.
    first.Get<NavSurface>()->Build();
    RunSteps(150);
    ExpectAllStandingNear({0, 0, 3}, 3);

    Floor(0, 12, 6, 6);
    Object& bridge = Floor(30, 0, 1.5f, 6);
    RunSteps(10);
    bridge.SetActive(false);  // As from a pool: shown, then placed.
    bridge.SetActive(true);
    // The bridge now spans z from 3 to 9, exactly the gap between the two floors. No new
    // destination is set, so the agents must find the way to their old goal by themselves.
    bridge.SetPosition({1, -0.5f, 6});
    RunSteps(400);
    ExpectAllStandingNear({0, 0, 12}, 2);

    bridge.Destroy();
    RunSteps(5);
    Chase(Zero, 4);
    ExpectAllStandingNear({0, 0, 9}, 3.5f);
}

TEST_F(NavAgentTest, GroundFarApartCostsOnlyTheTilesThatItLiesOn) {
    Object& apart = Make(R"({"components": {"NavSurface": {}}, "children": [
        {"layer": "Ground", "pos": [0, -0.5, 0], "components": {"BoxCollider": {"size": [6, 1, 6]}}},
        {"layer": "Ground", "pos": [99000, -0.5, 0], "components": {"BoxCollider": {"size": [6, 1, 6]}}}]})");
    apart.Get<NavSurface>()->Build();
    RunSteps(10);
    // A version that stands still for ten steps shows that building has finished. Covering all the
    // empty ground up to x = 99000 would keep it changing.
    const int version = NavMesh::Version();
    RunSteps(10);
    EXPECT_EQ(NavMesh::Version(), version) << "tiles are still being built";
    EXPECT_TRUE(NavMesh::Contains({0, 0, 0}));
    EXPECT_TRUE(NavMesh::Contains({99000, 0, 2}));

    // Beyond any tile's number: nothing there, and nothing undefined on the way.
    NavMesh::Invalidate({{1e30f, 0, -1e12f}, {1e30f, 1, -1e12f}});
    RunSteps(1);
    EXPECT_FALSE(NavMesh::Contains({-1e30f, 0, 1e12f}));
}

}  // namespace
