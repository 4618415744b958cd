/*
 * Checks how the camera rig follows a target, lifts, dips, flies and shakes, and above all that an
 * interrupted movement leaves nothing behind. The fixture builds a target and a rig whose child
 * "eye" does the shaking, so rig movement and shake can be measured apart. The tests start a
 * movement, run part of its time, disturb it and then compare positions or the touch state.
 */
#include "engine/ui/Root.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/camera/RoleFollowTarget.h"
#include "gameplay/camera/ShakeCamera.h"
#include "gameplay/camera/SkillShake.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

using namespace engine;

namespace {

constexpr int HeldLift = 1;
constexpr int BriefLift = 2;

class CameraCtrTest : public EngineTest {
protected:
    CameraCtrTest() {
        // Lift 1 rises for 0.2 s, holds for 1 s and sinks for 0.5 s, 1.7 s in all. Lift 2 has no
        // pause and is over after 0.7 s.
        LoadTable("skill", "t_id,moveUpheight,moveUpTime,movepauseTime,moveDownTime\n1,3,0.2,1,0.5\n2,3,0.2,0,0.5");
        RunFrames(1);
        camera.target = target;
        camera.SetFollow(true);
    }

    /// How much farther from its target the rig is than at rest.
    float Lift() const { return Distance(rig.Position(), target.Position()) - 10; }

    // These members are initialized in order, and camera is looked up on rig, so rig has to come
    // before it. The constructor's body runs after all three.
    SceneObject& target = Make("{}");
    // The offset (0, 8, -6) has a length of 10, the resting distance that Lift subtracts.
    SceneObject& rig = Make(R"({"pos": [0, 8, -6], "components": {"CameraCtr": {"shakeCamera": "eye"}},
                                "children": [{"name": "eye", "components": {"ShakeCamera": {}}}]})");
    CameraCtr& camera = *rig.Get<CameraCtr>();
};

TEST_F(CameraCtrTest, FollowsExceptDuringAHitBack) {
    target.SetPosition({4, 0, 0});
    camera.MovehitBack();
    RunSeconds(0.25);
    EXPECT_THAT(rig.Position(), IsAt(0, 8, -6));
    RunSeconds(2);
    EXPECT_THAT(rig.Position(), IsAt(4, 8, -6, 0.01f));
}

TEST_F(CameraCtrTest, ALiftFollowsAtItsHeightForThePauseAndThenSinks) {
    camera.MoveUp(HeldLift);
    RunSeconds(0.25);
    target.SetPosition({1, 0, 0});
    // This ends 1.15 s into the lift, just before the pause runs out at 1.2 s. The rig must still
    // be up and have followed the target sideways.
    RunSeconds(0.9);
    EXPECT_NEAR(Lift(), 3, 0.01);
    EXPECT_NEAR(rig.Position().x, 1, 0.05);
    RunSeconds(1.5);
    EXPECT_NEAR(Lift(), 0, 0.01);

    camera.MoveUp(BriefLift);
    RunSeconds(0.8);
    EXPECT_NEAR(Lift(), 0, 0.01);
}

TEST_F(CameraCtrTest, ADipRefusesALift) {
    camera.MoveDown();
    camera.MoveUp(HeldLift);
    RunSeconds(0.52);
    // An accepted lift would be in its pause by now and read 3, so -2 shows that the dip alone is
    // running.
    EXPECT_NEAR(Lift(), -2, 0.05);
}

TEST_F(CameraCtrTest, ALiftThatIsCutShortDoesNotStayUpForGood) {
    const std::function<void()> interruptions[] = {
        [&] { camera.MoveDown(); },
        [] { EventDispatcher::Singleton().DispatchEvent(EventID::GameOver); },
    };
    for (const auto& interrupt : interruptions) {
        camera.MoveUp(HeldLift);
        // At half a second the lift is in its pause, where its way down has not begun and could be
        // lost.
        RunSeconds(0.5);
        ASSERT_NEAR(Lift(), 3, 0.01);
        interrupt();
        RunSeconds(4);
        EXPECT_NEAR(Lift(), 0, 0.01);
    }
}

TEST_F(CameraCtrTest, AFlightThatIsCutShortGivesTouchesBack) {
    const ui::Root& screen = ui::Root::Instance();
    const std::function<void()> interruptions[] = {
        [&] { camera.ResetOriginPos(Zero); },
        [&] { camera.ContinueCamera(); },
        [] { EventDispatcher::Singleton().DispatchEvent(EventID::GameOver); },
    };
    for (const auto& interrupt : interruptions) {
        camera.PlayStartAnim({});
        RunSeconds(0.2);
        ASSERT_FALSE(screen.IsTouchable());
        interrupt();
        // No frame runs after the interruption, so touches have to come back within the call
        // itself.
        EXPECT_TRUE(screen.IsTouchable());
    }
}

TEST_F(CameraCtrTest, OverlappingShakesEndAtTheRestPosition) {
    const SceneObject& eye = *rig.Find("eye");
    // Each shake lasts 0.5 s and the next starts after 0.2 s, while the eye is still displaced. A
    // shake that took that place for its rest position would leave the eye off zero.
    for (int i = 0; i < 3; ++i) {
        eye.Get<ShakeCamera>()->Shake(0.5f, One, 1);
        RunSeconds(0.2);
        EXPECT_NE(eye.LocalPosition(), Zero);
    }
    RunSeconds(0.5);
    EXPECT_EQ(eye.LocalPosition(), Zero);
}

TEST_F(CameraCtrTest, AWeaponHoldsOneShakeToComeWhichItsNextShakeOrAStopCancels) {
    SkillShake& shakes = *Make(R"({"components": {"SkillShake": {"list": [
                                    {"skillId": 11, "shakeDelay": 0.5, "shakeTime": 0.2}]}}})")
                              .Get<SkillShake>();
    const SceneObject& eye = *rig.Find("eye");
    const auto isShaking = [&] { return eye.LocalPosition() != Zero; };

    shakes.ShakeSkill(11);
    RunSeconds(0.3);
    shakes.ShakeSkill(11);
    // The first shake was due at 0.5 s and the second, asked for at 0.3 s, is due at 0.8 s.
    // Watching up to 0.75 s covers the first, and the next tenth catches the second.
    EXPECT_FALSE(RunUntil(isShaking, 0.45)) << "the first shake is called off";
    EXPECT_TRUE(RunUntil(isShaking, 0.1));
    RunSeconds(0.5);

    shakes.ShakeSkill(11);
    shakes.ShakeSkill(11);
    // One stop has to be enough after two requests, so the second must not leave the first one's
    // timer running.
    shakes.StopTimer();
    EXPECT_FALSE(RunUntil(isShaking, 1));
}

TEST_F(CameraCtrTest, TheChaseRigSwingsInBehindTheWayItsTargetGoes) {
    SceneObject& chaser = Make("{}");
    chaser.Add<RoleFollowTarget>().target = target;
    for (int frame = 0; frame < 300; ++frame) {
        target.SetPosition(target.Position() + Right * 0.05f);
        RunFrames(1);
    }
    // The target moves along x, so the rig ends up 10 behind it on that axis and 5 above.
    EXPECT_THAT(chaser.Position() - target.Position(), IsAt(-10, 5, 0, 0.05f));
}

}  // namespace
