/*
 * Runs whole frames and compares what was noted, in order, with what should have happened.
 * Recorder writes its object's name and the hook to one list that routines, tweens and the draw
 * callback share; its objects are unnamed here, so the entries are bare hook names. Other tests
 * check poses, blending between physics steps and the clock.
 */
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

std::vector<std::string> calls;

struct Recorder : Component {
    void Note(const std::string& what) { calls.push_back(Object().name + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
};

struct Walker : Component {
    static constexpr float Speed = 5;
    void OnPhysicsStep() override { Object().SetPosition(Object().Position() + Forward * Speed * Clock::Delta()); }
};

// Takes the text by value, as the routine runs on after the caller's argument is gone.
Routine NoteAfter(Wait wait, std::string what) {
    co_yield wait;
    calls.push_back(what);
}

using SceneTest = EngineTest;

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    // Started a frame early so that it comes due in the frame under test.
    Routines::Start(this, NoteAfter(Wait::NextFrame(), "routine"));
    RunFrames(1);
    SceneObject& object = Scene::Create("");
    object.Add<Recorder>();
    // Doomed before its first frame, the object still goes through it and ends last.
    object.Destroy();
    Routines::Start(this, NoteAfter(Wait::EndOfFrame(), "end"));
    Tweens::DelayedCall(0, [] { calls.emplace_back("tween"); });
    Engine::RunFrame(0.01, [] { calls.emplace_back("draw"); });

    EXPECT_THAT(calls, ElementsAre("create", "enable", "start", "physics", "frame", "tween", "routine", "draw", "end",
                                   "disable", "destroy"));
}

TEST_F(SceneTest, HooksFollowActivityAndNotReparenting) {
    SceneObject& parent = Scene::Create("parent");
    SceneObject& child = Scene::Create("", &parent);
    parent.SetActive(false);
    child.Add<Recorder>();
    RunFrames(2);
    EXPECT_THAT(calls, testing::IsEmpty());

    parent.SetActive(true);
    child.SetParent(&Scene::Create("other"));
    child.SetActive(false);
    RunFrames(2);
    // Moving between active parents calls nothing, and start never comes because the object is
    // switched off before a frame runs.
    EXPECT_THAT(calls, ElementsAre("create", "enable", "disable"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndThenFollowsTheParent) {
    SceneObject& parent = Make(R"({"pos": [1, 0, 0], "rot": [0, 90, 0], "scale": 2})");
    SceneObject& child = Make(R"({"pos": [3, 0, 0]})");
    child.SetParent(&parent);
    EXPECT_THAT(child.Position(), IsAt(3, 0, 0));
    // The child is 2 along x from the parent; turned back by 90 degrees that is 2 along z, and
    // divided by the scale of 2 it is 1.
    EXPECT_THAT(child.LocalPosition(), IsAt(0, 0, 1));
    EXPECT_THAT(child.Facing(), IsAt(0, 0, 1));

    const auto version = child.PoseVersion();
    parent.SetRotation(Unturned);
    // This NaN position and the parent that would close a loop must both be ignored. The child
    // then lies at (1, 0, 0) + 2 * (0, 0, 1).
    child.SetPosition(Vec3(NAN));
    parent.SetParent(&child);
    EXPECT_THAT(child.Position(), IsAt(1, 0, 2));
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(SceneTest, WhatPhysicsStepsMoveIsDrawnAtAnEvenPaceButNotAcrossATeleport) {
    SceneObject& walker = Scene::Create("walker");
    walker.Add<Walker>();
    RunFrames(2);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = walker.BlendedPose().position.z;
        RunFrames(1);
        // Frames and physics steps needn't line up, so the raw position may advance unevenly; the
        // blended one mustn't.
        EXPECT_NEAR(walker.BlendedPose().position.z - before, Walker::Speed / FramesPerSecond, 1e-4);
    }
    walker.SetPosition({9, 0, 0});
    // Set outside a physics step, the position is shown at once instead of being blended towards.
    EXPECT_THAT(walker.BlendedPose().position, IsAt(9, 0, 0));
}

TEST_F(SceneTest, TheGameStandsStillWithoutFocusAndALongFrameIsCut) {
    Scene::Create("").Add<Recorder>();
    calls.clear();
    Engine::SetFocus(false);
    RunSeconds(1);
    Engine::SetFocus(true);
    EXPECT_THAT(calls, ElementsAre("blur", "focus"));

    Engine::RunFrame(30);
    // Game time gets nothing from the second without focus and a cut share of the 30 s frame; real
    // time gets both, 1 + 30.
    EXPECT_NEAR(Clock::GameTime(), Clock::LongestFrame, 1e-6);
    EXPECT_NEAR(Clock::RealTime(), 31, 1e-6);
}

}  // namespace
