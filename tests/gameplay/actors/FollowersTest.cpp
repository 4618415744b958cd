/*
 * Checks three ways of tying one object to another: a hostage that trails its target, a wiggler
 * that bobs around its parent, and an object pinned to a place. The anchor is turned by 90 degrees
 * and doubled in size, so the resting place shows whether an offset was rotated, scaled or both.
 * Movement is spread over frames, so each test lets time pass before it looks.
 */
#include "gameplay/actors/FollowTarget.h"
#include "gameplay/actors/RescueFollowTarget.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class FollowersTest : public EngineTest {
protected:
    SceneObject& anchor = Make(R"({"pos": [5, 0, 0], "rot": [0, 90, 0], "scale": 2})");
    SceneObject& follower = Make("{}");
};

TEST_F(FollowersTest, AHostageCatchesUpRestsAndSetsOffAgain) {
    follower.Add<RescueFollowTarget>().SetTarget(&anchor, {0, 0, 1});
    RunSeconds(2);
    // The offset of 1 forward is turned to +X but not doubled: 5 + 1, against 5 + 2 for the pinned
    // object below.
    EXPECT_THAT(follower.Position(), IsAt(6, 0, 0, 0.05f));
    EXPECT_THAT(follower.Facing(), IsAt(1, 0, 0));

    const Vec3 resting = follower.Position();
    RunSeconds(2);
    // Exact equality is meant: at rest the hostage must not creep by even a rounding error.
    EXPECT_EQ(follower.Position(), resting);

    anchor.SetPosition({5, 0, 10});
    RunSeconds(0.1);
    // The follow rate grows while it trails and starts afresh after a rest. A kept rate would
    // cover much of the 10 units in this tenth of a second.
    EXPECT_LT(follower.Position().z, 2) << "the rate it had built up is gone";
    RunSeconds(2);
    EXPECT_THAT(follower.Position(), IsAt(6, 0, 10, 0.05f));
}

TEST_F(FollowersTest, ARestlessHostageWandersNearItsPlace) {
    auto& hostage = follower.Add<RescueFollowTarget>();
    hostage.isIdle = false;
    hostage.SetTarget(&anchor, Zero);
    RunSeconds(6);
    EXPECT_THAT(Distance(follower.Position(), anchor.Position()),
                testing::AllOf(testing::Gt(0.06f), testing::Lt(1.1f)));
}

TEST_F(FollowersTest, AWigglerBobsAboutItsParentsHeightAndNowhereElse) {
    SceneObject& wiggler =
        *Make(R"({"children": [{"name": "w", "pos": [1, 5, 2], "components": {"RescueWiggle": {}}}]})").Find("w");
    // The authored height of 5 is replaced by the bobbing, so sampling starts after a short wait,
    // or 5 would count as the highest point.
    RunSeconds(0.1);
    float low = wiggler.LocalPosition().y, high = low;
    for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) {
        RunFrames(1);
        low = std::min(low, wiggler.LocalPosition().y);
        high = std::max(high, wiggler.LocalPosition().y);
        // The product blanks the height and leaves X and Z to be compared.
        ASSERT_THAT(wiggler.LocalPosition() * Vec3(1, 0, 1), IsAt(1, 0, 2));
    }
    EXPECT_NEAR(low, -0.1f, 0.001f);
    EXPECT_NEAR(high, 0.1f, 0.001f);
}

TEST_F(FollowersTest, APinnedObjectTakesTheTargetsScaleIntoAccountButDoesNotTurn) {
    follower.Add<FollowTarget>().SetTarget(&anchor, {0, 0, 1});
    RunFrames(3);
    EXPECT_THAT(follower.Position(), IsAt(7, 0, 0));
    EXPECT_THAT(follower.Facing(), IsAt(0, 0, 1));
}

}  // namespace
