/*
 * Drives bodies by velocity, force, walking or placing, and checks where they end, whether they
 * sleep and which ground events they heard. Moves take effect as physics steps run, so many loops
 * have RunSteps in their header: the loop's body sets the move and the header then carries it out.
 * Crush builds the hardest scene, a shoved crowd on many floors, and leaves it in `crowd` for the
 * test to examine. Floors have their top at height 0, so a body's y is its height above the ground
 * or its depth in it.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "support/PhysicsTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// A speed times this is the stride of one step: at 0.02 seconds, 7 units a second make 0.14 a
// step.
constexpr float Step = Clock::PhysicsStep;

class BodyTest : public PhysicsTest {
protected:
    /// Two hundred walk at one point across the seams of many floors, and every few steps one is shoved.
    /// Gives the farthest that any left the floor's height.
    float Crush(int steps) {
        // The 49 floors lie edge to edge, and the offsets 1.4 and 1.6 put seams at x = -0.1 and z
        // = 0.1, so the crowd presses hardest right across them, at its goal in the origin.
        for (int x = -3; x <= 3; ++x)
            for (int z = -3; z <= 3; ++z)
                Floor(3.0f * static_cast<float>(x) + 1.4f, 3.0f * static_cast<float>(z) + 1.6f, 3, 3);
        crowd = Crowd(200, 14, {-3, 0, -5}, 3);
        float farthest = 0;
        for (int step = 0; step < steps; ++step) {
            Object& shoved = *crowd[Random().Int(0, 200)];
            // With its agent on, the body would be kept on its way and on the mesh. It stays off
            // until the next step that divides by 15, when all are switched on and sent to the
            // origin again, so a shoved body drifts for 15 steps at most. Step 0 also gives the
            // crowd its first destination.
            shoved.Get<NavAgent>()->SetEnabled(false);
            Body(shoved).AddForce(Normalized(Flat(Random().OnUnitSphere())) * 6.0f, ForceMode::VelocityChange);
            RunSteps(1);
            for (const Object* one : crowd) {
                farthest = std::max(farthest, std::abs(one->Position().y));
                if (step % 15 != 0) continue;
                one->Get<NavAgent>()->SetEnabled(true);
                one->Get<NavAgent>()->SetDestination(Zero);
            }
        }
        return farthest;
    }

    static Object& Walker(Vec3 feet) {
        // The capsule's centre is half its height above the object's position, so the position is
        // where the feet are. It has no agent: tests move it by SetPosition, force or velocity.
        Object& walker = Make(R"({"layer": "Player", "components": {"RigidBody": {"mass": 10},
            "CapsuleCollider": {"radius": 0.28, "height": 1.1, "center": [0, 0.55, 0]}}})");
        walker.SetPosition(feet);
        return walker;
    }

    std::vector<Object*> crowd;
};

/// The lowest that its object has been when a physics step began, where a body's own checks would find it.
class LowestInStep final : public Component {
public:
    // Starting at the floor's height, it records only what goes below the floor.
    float lowest = 0;

private:
    void OnPhysicsStep() override { lowest = std::min(lowest, Object().Position().y); }
};

TEST_F(BodyTest, ACrushedCrowdKeepsItsHeightAndItsGround) {
    EXPECT_LT(Crush(1500), 0.01f);
    // Capsules of radius 0.22 touch at 0.44 between centres. Pressure may squeeze them closer than
    // that, but not to 0.25.
    float closest = 1;
    for (const Object* one : crowd) {
        EXPECT_EQ(Heard(*one).groundsLost, 0);
        EXPECT_LT(Length(one->Position()), 5);
        for (const Object* other : crowd)
            if (one != other) closest = std::min(closest, Distance(one->Position(), other->Position()));
    }
    EXPECT_GT(closest, 0.25f) << "the crowd has collapsed into itself";
}

TEST_F(BodyTest, TwoProcessesEndInTheSameState) {
    // The fork comes before anything is built, so each process makes the scene and runs all its
    // steps by itself.
    const pid_t child = fork();
    // Their heaps differ, so an order that comes from addresses would too.
    std::vector<std::string> ballast;
    for (int i = 0; child == 0 && i < 3000; ++i) ballast.emplace_back(i % 900, 'x');
    // Freeing every second string leaves holes of many sizes in the child's heap, so that later
    // objects land at addresses in a different order.
    for (std::size_t i = 0; i < ballast.size(); i += 2) std::string().swap(ballast[i]);

    Crush(200);
    std::string state;
    for (const Object* one : crowd) {
        // Hexadecimal floats give every bit, so even a difference in the last place makes the
        // texts unequal.
        state += fmt::format("{:a} {:a}", one->Position().x, one->Position().z);
        for (const std::string& event : Heard(*one).events) state += event;
    }
    // The child leaves by _exit, without returning to the test runner, which would otherwise go on
    // with the remaining tests twice. Its exit code is not needed: if the file was not written,
    // the comparison below fails.
    if (child == 0) _exit(WriteFile(folder + "/state", state) ? 0 : 1);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(ReadFile(folder + "/state") == state);
}

TEST_F(BodyTest, ARealEdgeGivesExactlyOneExitAtAnySpeed) {
    Floor(0, -5, 40, 10);
    for (int i = 0; i < 40; ++i) crowd.push_back(&Capsule({static_cast<float>(i) * 0.6f - 12, 0, -0.5f}));
    for (int step = 0; step < 250; ++step) {
        // The speeds grow by 9% from body to body, from 0.3 to about 8.6. Even the slowest covers
        // 1.5 units in the 250 steps, three times the 0.5 to the edge at z = 0.
        float speed = 0.3f;
        for (const Object* one : crowd) {
            Body(*one).SetVelocity({0, Body(*one).Velocity().y, speed});
            speed *= 1.09f;
        }
        RunSteps(1);
    }
    for (const Object* one : crowd) {
        EXPECT_THAT(Heard(*one).events, ElementsAre("+Ground", "-Ground")) << one->Position().x;
        EXPECT_LT(one->Position().y, -2);
    }
}

TEST_F(BodyTest, SlidesOverEveryKindOfFloorAlike) {
    const auto meshFloor = [](float z, std::string_view shape, bool isConvex) {
        Make(fmt::format(R"({{"layer": "Ground", "pos": [0, -0.5, {}], "components":
            {{"MeshCollider": {{"mesh": [{}], "isConvex": {}}}}}}})",
                         z, shape, isConvex));
    };
    // The tops are all at height 0 and follow each other in z: a box collider up to 1, a convex
    // cylinder round 2, a triangle mesh from 3 to 5 and a box again up to 13. The slide ends near
    // 6.8, so it crosses every seam, and a catch on one would show in the height or as lost
    // ground.
    Floor(0, 0, 4, 2);
    meshFloor(2, R"({"cylinder": [1.05, 1], "sides": 24})", true);
    meshFloor(4, R"({"box": [2, 1, 2]})", false);
    Floor(0, 9, 4, 8);
    Object& slider = Capsule({0.1f, 0, 0});
    RunSteps(2);
    Body(slider).SetVelocity({0, 0, 9});
    for (int step = 0; step < 100; ++step) {
        RunSteps(1);
        ASSERT_NEAR(slider.Position().y, 0, 0.005f) << slider.Position().z;
    }
    EXPECT_THAT(slider.Position(), IsAt(0.1f, 0, 6.8f, 0.15f));
    EXPECT_EQ(Heard(slider).groundsLost, 0);
}

TEST_F(BodyTest, StandsOnARampAndWalksUpIt) {
    Box("Ground", {0, -0.5f, 0}, {4, 1, 10}).SetRotation(AngleAxis(-15, Right));
    Object& climber = Capsule({0, 0.1f, 0});
    RunSteps(50);
    // Sleeping on a slope of 15° means that the body does not creep down it.
    EXPECT_TRUE(Body(climber).IsSleeping());
    for (int step = 0; step < 50; ++step, RunSteps(1)) Body(climber).Walk({0, 0, 2});
    // One second at 2 a second climbs about 2 × sin 15°, or 0.52, which leaves some room for
    // getting started.
    EXPECT_GT(climber.Position().y, 0.4f);
    EXPECT_EQ(Heard(climber).groundsLost, 0);
}

TEST_F(BodyTest, SleepsAmongWalkersEvenAsTheyPushItAndWakesWhenThrownOrDropped) {
    Object& floor = Floor(0, 0, 10, 10);
    Object& sleeper = Capsule(Zero);
    // At 0.44 the two capsules just touch, so each step of the neighbour's walking to and fro is
    // felt by the sleeper.
    Object& neighbour = Capsule({0.44f, 0, 0});
    Body(sleeper).SetVelocity({0, 0, 0.2f});
    for (int step = 0; step < 20; ++step, RunSteps(1)) Body(neighbour).Walk({0, 0, step % 4 < 2 ? 2 : -2});
    EXPECT_TRUE(Body(sleeper).IsSleeping());
    EXPECT_EQ(Body(sleeper).Velocity(), Zero);
    EXPECT_FALSE(Body(neighbour).IsSleeping());

    // A walking push moves the sleeper without waking it: its position changes while it still
    // counts as asleep. Only the throw at 4 a second below, and later the loss of its floor, wake
    // it.
    for (int step = 0; step < 10; ++step, RunSteps(1)) {
        Body(neighbour).Walk({-2, 0, 0});
        ASSERT_TRUE(Body(sleeper).IsSleeping()) << step;
    }
    EXPECT_LT(sleeper.Position().x, -0.15f) << "it went where it was pushed";

    Body(neighbour).SetVelocity({-4, 0, 0});
    RunSteps(5);
    EXPECT_FALSE(Body(sleeper).IsSleeping());
    RunSteps(50);
    ASSERT_TRUE(Body(sleeper).IsSleeping());

    floor.SetActive(false);
    RunSteps(25);
    EXPECT_FALSE(Body(sleeper).IsSleeping());
    EXPECT_LT(sleeper.Position().y, -1);
}

TEST_F(BodyTest, ABodyPutAlongStopsAtAThinWallButATeleportDoesNot) {
    Floor(0, 0, 200, 20);
    Box("Wall", {0, 1, 2}, {200, 2, 0.3f});
    // The last stride is five times the wall's thickness of 0.3, so a check of the end position
    // alone would miss the wall. Even the shortest stride at 70° gains 0.05 × cos 70° × 50, about
    // 0.86 in z, enough to get from 1 to the wall.
    for (const float stride : {0.05f, 7 * Step, 1.5f}) {
        for (const float bearing : {0.0f, 35.0f, 70.0f}) {
            Object& walker = Walker({-25, 0, 1});
            RunSteps(1);
            for (int step = 0; step < 50; ++step, RunSteps(1))
                walker.SetPosition(walker.Position() + AngleAxis(bearing, Up) * Forward * stride);
            // The wall's near face is at 1.85, and the walker's radius of 0.28 leaves its centre
            // at 1.57.
            EXPECT_NEAR(walker.Position().z, 2 - 0.15f - 0.28f, 0.01f) << stride << " " << bearing;
            EXPECT_NEAR(walker.Position().y, 0, 0.005f);
            // The way to this place leads through the wall too, but a jump this long counts as a
            // teleport and is not swept.
            walker.SetPosition({0, 0, 5});
            RunSteps(1);
            EXPECT_THAT(walker.Position(), IsAt(0, 0, 5));
            walker.DestroyNow();
        }
    }
}

TEST_F(BodyTest, NoShoveIsHardEnoughToPassAThinWall) {
    Floor(0, 0, 30, 20);
    Box("Wall", {0, 1, 2}, {30, 2, 0.3f});
    crowd = Crowd(20, 20, {-5, 0, 0});
    float speed = 6;
    // Speeds run from 9 to 66. The fastest would cover 1.32 in a step, more than four times the
    // wall's thickness.
    for (const Object* one : crowd) Body(*one).SetVelocity(Forward * (speed += 3));
    RunSteps(50);
    for (const Object* one : crowd) EXPECT_THAT(one->Position(), IsAt(one->Position().x, 0, 2 - 0.15f - 0.22f, 0.02f));
}

TEST_F(BodyTest, ABodyPutAlongIsNotLiftedByACrowdAndFallsOffTheEdge) {
    Floor(0, 0, 10, 12);
    Crowd(100, 10, {-2.2f, 0, -2});
    Object& walker = Walker({0, 0, -4});
    while (walker.Position().z < 5.9f) {
        ASSERT_NEAR(walker.Position().y, 0, 0.005f);
        // Ends the loop with a failure if the crowd holds the walker back for good.
        ASSERT_LT(Clock::GameTime(), 10);
        walker.SetPosition(walker.Position() + Forward * 7.0f * Step);
        RunSteps(1);
    }
    // Still put forward on each step, the walker must keep the fall that it has gathered, and not
    // have it reset by the placing.
    for (int step = 0; step < 25; ++step, RunSteps(1)) walker.SetPosition(walker.Position() + Forward * 7.0f * Step);
    EXPECT_LT(walker.Position().y, -0.5f);
}

TEST_F(BodyTest, AMovingBoxSweepsACrowdOffAndLetsNoneThrough) {
    Floor(0, 0, 6, 10);
    crowd = Crowd(120, 10, {-2.25f, 0, -3});
    Object& blade = Box("Weapon", {0, 0.5f, -4}, {8, 1, 0.3f});
    while (blade.Position().z < 5.5f) {
        blade.SetPosition(blade.Position() + Forward * 5.0f * Step);
        RunSteps(1);
        for (const Object* one : crowd) {
            ASSERT_LT(one->Position().y, 0.01f);
            // A body may be behind the blade only once it is already below the floor. The blade is
            // wider than the floor, so there is no way round it.
            ASSERT_TRUE(one->Position().z > blade.Position().z || one->Position().y < -0.05f);
        }
    }
    RunSteps(50);
    for (const Object* one : crowd) EXPECT_LT(one->Position().y, -1);
}

class SqueezeTest : public BodyTest, public testing::WithParamInterface<float> {};

/// A blade that leans, as a weapon does while it swings, squeezes the crowd no more up the wall than a level one.
TEST_P(SqueezeTest, AMovingBoxSqueezesNoneThroughOrOverAWall) {
    Floor(0, 0, 30, 10);
    Box("Wall", {0, 1, 2}, {30, 2, 0.3f});
    crowd = Crowd(60, 10, {-2.25f, 0, -1.5f});
    Object& blade = Box("Weapon", {0, 0.5f, -4}, {8, 1, 0.6f});
    blade.SetRotation(AngleAxis(GetParam(), Right));
    float highest = 0;
    for (int step = 0; step < 100; ++step, RunSteps(1)) {
        // The blade's goal lies beyond the wall's centre, so it closes the gap entirely. It gets
        // there after 47 steps and stays for the rest, keeping up the pressure.
        blade.SetPosition(MoveTowards(blade.Position(), {0, 0.5f, 2.5f}, 7 * Step));
        for (const Object* one : crowd) highest = std::max(highest, one->Position().y);
    }
    for (const Object* one : crowd) EXPECT_LT(one->Position().z, 2);
    EXPECT_LT(highest, 1) << "a body was squeezed up the wall";
}

INSTANTIATE_TEST_SUITE_P(Leaning, SqueezeTest, testing::Values(0.0f, -10.0f, -20.0f, 10.0f, 20.0f));

/// A moving face that presses a body against a wall holds it up by the rule of the ground: only a face within 60° of
/// level, one that leans more than 30° from upright, lifts it.
TEST_F(BodyTest, AMovingFaceLiftsABodyOnlyWhereItCouldStandOnIt) {
    Floor(0, 0, 10, 20);
    Box("Wall", {0, 1, 2}, {10, 2, 0.3f});
    // The two leans lie 5° on either side of the limit of 30°.
    for (const auto& [lean, isLifted] : {std::pair{25.0f, false}, {35.0f, true}}) {
        Object& body = Capsule({0, 0, 1});
        Object& blade = Box("Weapon", {0, 0.5f, -1}, {8, 1, 0.6f});
        blade.SetRotation(AngleAxis(-lean, Right));  // Its face toward the body leans back by `lean` from upright.
        float highest = 0;
        for (int step = 0; step < 40; ++step, RunSteps(1)) {
            blade.SetPosition(MoveTowards(blade.Position(), {0, 0.5f, 2.5f}, 7 * Step));
            highest = std::max(highest, body.Position().y);
        }
        EXPECT_EQ(highest > 0.1f, isLifted) << lean << "° from upright: up to " << highest;
        body.DestroyNow();
        blade.DestroyNow();
    }
}

/// A solid that comes over a body's head, as the weapon's guard may when it is switched on, shoves the body along the
/// floor and never into it, whether its underside is level or it leans over the body.
TEST_F(BodyTest, NoMovingSolidPressesABodyIntoTheGround) {
    Floor(0, 0, 10, 20);
    for (const float lean : {0.0f, 20.0f}) {
        Object& body = Capsule(Zero);
        RunSteps(10);
        Object& guard = Box("Weapon", {0, 1.3f, -0.3f}, {2, 1, 1});  // 0.1 into the head.
        guard.SetRotation(AngleAxis(lean, Right));                   // Its face toward the body overhangs it.
        float lowest = 0;
        for (int step = 0; step < 60; ++step, RunSteps(1)) {
            guard.SetPosition(guard.Position() + Forward * 7.0f * Step);
            lowest = std::min(lowest, body.Position().y);
        }
        EXPECT_GT(lowest, -0.005f) << lean << "°";
        // Half the guard's depth is 0.5, so the body must end in front of its face, pushed ahead
        // and not passed over.
        EXPECT_GT(body.Position().z, guard.Position().z + 0.5f) << lean << "°";
        body.DestroyNow();
        guard.DestroyNow();
    }
}

/// Whatever takes a body down onto the ground sets it on the floor and no deeper, and it is there by the time the
/// body's own checks look: a weapon that dips with an enemy hanging on it, or a fall faster than a contact's reach in a
/// step.
TEST_F(BodyTest, NothingTakesABodyDownIntoTheGround) {
    Floor(0, 0, 4, 4);
    Object& holder = Make(R"({"name": "holder"})");
    Object& carried = Capsule({-1, 0, 0});
    carried.SetParent(&holder);
    Object& falling = Capsule({1, 0.05f, 0});
    const std::array watches{&carried.Add<LowestInStep>(), &falling.Add<LowestInStep>()};
    RunSteps(1);
    // At 5.2 a second the body falls 0.104 in a step, about twice its gap to the floor, so an
    // unchecked step would end in the ground.
    Body(falling).SetVelocity(Down * 5.2f);
    // The holder sinks 0.6 in all, and none of it may be passed on to the body that stands on the
    // floor.
    for (int step = 0; step < 10; ++step, RunSteps(1)) holder.SetPosition(holder.Position() + Down * 0.06f);
    for (const Object* body : {&carried, &falling}) {
        EXPECT_NEAR(body->Position().y, 0, 0.005f) << body->Position().x;
        EXPECT_EQ(Heard(*body).groundsLost, 0) << body->Position().x;
    }
    for (const LowestInStep* watch : watches) EXPECT_GT(watch->lowest, -0.005f);
}

/// A body that comes to rest on another's head, as the hero might on an enemy's, slides off to the floor beside it,
/// even from dead centre, and so does an enemy on the hero's.
TEST_F(BodyTest, NoBodyStandsOnAnother) {
    Floor(0, 0, 10, 10);
    for (const bool isHeroOnTop : {true, false}) {
        Object& below = isHeroOnTop ? Capsule(Zero) : Walker(Zero);
        Object& above = isHeroOnTop ? Walker(Up * 0.95f) : Capsule(Up * 1.15f);
        RunSteps(50);
        EXPECT_NEAR(above.Position().y, 0, 0.005f) << isHeroOnTop;
        // The radii 0.28 and 0.22 add up to 0.5, so the two must lie side by side, with 0.01 to
        // spare for contact.
        EXPECT_GT(Distance(Flat(above.Position()), Flat(below.Position())), 0.49f) << isHeroOnTop;
        below.DestroyNow();
        above.DestroyNow();
    }
}

TEST_F(BodyTest, APassengerIsCarriedByAMovingThenTurningParent) {
    Object& deck = Floor(0, 0, 3, 3);
    Object& passenger = Capsule({1, 0, 0});
    RunSteps(2);
    passenger.SetParent(&deck);
    for (int step = 0; step < 50; ++step, RunSteps(1)) deck.SetPosition(deck.Position() + Forward * 3.0f * Step);
    EXPECT_THAT(passenger.Position(), IsAt(1, 0, 3, 0.01f));
    // A quarter turn in 45 steps of 2° about the deck's centre, now at z = 3, takes the passenger
    // from 1 beside the centre to 1 before it, hence (0, 0, 2).
    for (int step = 1; step <= 45; ++step, RunSteps(1)) deck.SetRotation(AngleAxis(static_cast<float>(2 * step), Up));
    EXPECT_THAT(passenger.Position(), IsAt(0, 0, 2, 0.01f));
    EXPECT_THAT(Heard(passenger).events, ElementsAre("+Ground"));
    EXPECT_TRUE(Body(passenger).IsSleeping());
}

TEST_F(BodyTest, ForcesSwitchesAndDeactivation) {
    Object& walker = Walker({0, 5, 0});
    RigidBody& body = Body(walker);
    body.AddForce({10, 0, 0}, ForceMode::Impulse);
    body.AddForce({0, 500, 0}, ForceMode::Force);
    body.AddForce({0, 0, 3}, ForceMode::VelocityChange);
    // With a mass of 10, the impulse gives 10 / 10 = 1 and the force 500 × 0.02 / 10 = 1, while
    // the velocity change ignores the mass and gives 3. All three count at once, before any step.
    EXPECT_THAT(body.Velocity(), IsAt(1, 1, 3));

    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_EQ(body.Velocity(), Zero);

    body.SetKinematic(true);
    body.SetVelocity(One);
    RunSteps(10);
    EXPECT_THAT(walker.Position(), IsAt(0, 5, 0));

    Floor(0, 0, 4, 4);
    body.SetKinematic(false);
    RunSteps(100);
    EXPECT_THAT(walker.Position(), IsAt(0, 0, 0, 0.005f));
    // Without its collider the body keeps falling under gravity, but the floor no longer holds it.
    walker.Get<Collider>()->SetEnabled(false);
    RunSteps(50);
    EXPECT_LT(walker.Position().y, -4);
}

}  // namespace
