/*
 * Plays clips on a small figure built from JSON, runs scene time forward and compares the arm's
 * pose with the expected one. The fixture makes a new figure for each test, with an arm that rests
 * at (1, 0, 0) and scale 2. Position keys add to that rest and scale keys multiply it, so a height
 * of 4 shows as (1, 4, 0) and a scale of 3 as 6.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AnimationTest : public EngineTest {
protected:
    // The text in more lands after the Animation component's closing brace, so it has to begin
    // with a comma.
    static SceneObject& MakeFigure(const std::string& clips, const std::string& more = "") {
        return Make(R"({"components": {"Animation": {"clips": )" + clips + "}" + more + R"(}, "children": [
            {"name": "body", "children": [{"name": "arm", "pos": [1, 0, 0], "scale": 2}]}]})");
    }

    static constexpr const char* Clips = R"({
        "rise": {"blend": "linear", "arm.pos": [0, [0, 4, 0]]},
        "grow": {"wrap": "loop", "arm.scale": [3]},
        "both": {"like": ["rise", "grow"], "length": 2},
        "spin": {"wrap": "loop", "arm.rot": {"0": 0, "1": [0, 360, 0]}}})";

    SceneObject& figure = MakeFigure(Clips);
    Animation& animation = *figure.Get<Animation>();
    SceneObject& arm = *figure.Find("body/arm");
};

TEST_F(AnimationTest, WrapModeAndSpeedDecideWhereAClipStands) {
    const struct {
        WrapMode wrap;
        float speed, height;
        bool isPlaying;
    } cases[] = {{WrapMode::Once, 0.5f, 2.5f, true}, {WrapMode::Once, 1, 4, false}, {WrapMode::Hold, 1, 4, true},
                 {WrapMode::Loop, 1, 1, true},       {WrapMode::Loop, -1, 3, true}, {WrapMode::PingPong, 1, 3, true}};
    // The rise takes one second to height 4. After 1.25 s, half speed gives 0.625 * 4 = 2.5, a
    // loop stands at 0.25 and so at 1, and a backward loop or a ping-pong stands at 0.75 and so at
    // 3.
    for (const auto& [wrap, speed, height, isPlaying] : cases) {
        animation.Stop();
        animation.State("rise")->wrapMode = wrap;
        animation.State("rise")->speed = speed;
        animation.Play("rise");
        RunSeconds(1.25);
        EXPECT_THAT(arm.LocalPosition(), IsAt(1, height, 0));
        EXPECT_EQ(animation.IsPlaying("rise"), isPlaying);
    }
}

TEST_F(AnimationTest, ACrossFadeLeavesTheShownPoseSmoothlyAndRestsWhatTheNewClipDoesNotMove) {
    animation.Play("rise");
    RunSeconds(0.5);
    animation.CrossFade("grow", 0.5f);
    EXPECT_FALSE(animation.IsPlaying("rise"));
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 2, 0));
    RunSeconds(0.25);
    EXPECT_THAT(arm.LocalPosition().y, testing::AllOf(testing::Gt(0.1f), testing::Lt(1.9f)));
    RunSeconds(0.3);
    // 0.55 s have passed, more than the fade; grow has no position track, so the arm is back at
    // its rest.
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 0, 0));
    EXPECT_THAT(arm.LocalScale(), IsAt(6, 6, 6));
}

TEST_F(AnimationTest, ASpinIsSteadyAndIsLeftTheShortWayRound) {
    animation.Play("spin");
    RunSeconds(0.9);
    EXPECT_NEAR(Bearing(arm.Facing()), -36, 0.1);
    animation.CrossFade("grow", 0.5f);
    // At 0.9 s the spin stands at 324 degrees, which is -36. The short way to 0 stays within 36,
    // while the long way would pass 180.
    EXPECT_FALSE(RunUntil([&] { return std::abs(Bearing(arm.Facing())) > 37; }, 0.6));
}

TEST_F(AnimationTest, AClipStartedOutOfSightShowsAtOnceAndWaitsForItsObject) {
    RunFrames(1);
    figure.SetActive(false);
    animation.CrossFade("both", 0.3f);
    EXPECT_THAT(arm.LocalScale(), IsAt(6, 6, 6));
    RunSeconds(1);
    figure.SetActive(true);
    RunSeconds(0.5);
    // The second spent inactive does not count: length 2 spreads the rise over two seconds, so 0.5
    // s gives 4 * 0.25 = 1.
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 1, 0));
}

TEST_F(AnimationTest, ASampledPoseStaysAfterAStopAndAnUnknownClipChangesNothing) {
    animation.Play("rise");
    animation.State("rise")->SetNormalizedTime(0.75f);
    EXPECT_FALSE(animation.Play("fly"));
    animation.Sample();
    animation.Stop();
    RunSeconds(0.5);
    EXPECT_THAT(arm.LocalPosition(), IsAt(1, 3, 0));
}

TEST_F(AnimationTest, AnAnimatorGoesOnToTheNextStateWhenAClipHasPlayed) {
    auto& animator = *MakeFigure(Clips, R"(, "Animator": {"start": "up", "speed": 2, "states": {
        "up": {"clip": "rise", "next": "big"}, "big": {"clip": "grow"}}})")
                          .Get<Animator>();
    RunSeconds(0.4);
    EXPECT_EQ(animator.CurrentState(), "up");
    RunSeconds(0.2);
    EXPECT_TRUE(animator.Object().Get<Animation>()->IsPlaying("grow"));

    // Starts at 0.8 of the clip: at speed 2 the remaining 0.2 takes 0.1 s, whereas from the
    // beginning 0.15 s would not reach the end.
    animator.Play("up", 0.8f);
    RunSeconds(0.15);
    EXPECT_EQ(animator.CurrentState(), "big");
}

TEST_F(AnimationTest, ASmoothCurvePassesThroughItsKeysAndNeverBeyondThem) {
    const auto curve = Read<Curve>(Json::Parse(R"({"0": 0, "0.1": 10, "2": 11, "3": 5})", "test.json"));
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 10);
    EXPECT_EQ(curve.Evaluate(9), 5);
    // The keys at 0.1 and 2 hold 10 and 11, so the curve has to stay within 0.5 of 10.5 despite
    // the steep rise before; the extra 0.0001 is for rounding.
    for (float time = 0.1f; time < 2; time += 0.05f) EXPECT_NEAR(curve.Evaluate(time), 10.5f, 0.5001f);
}

TEST_F(AnimationTest, FaultyClipsAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"a": {"leg.pos": [0]}})", "\"leg\", but there is no such part"},
        {R"({"a": {"arm.size": [0]}})", "/a/arm.size: a track's name"},
        {R"({"a": {"arm.pos": []}})", "needs a key"},
        {R"({"a": {"arm.pos": {"0.5": 0, "0.2": 1}}})", "/arm.pos/0.2: the times"},
        {R"({"a": {"wrap": "loop", "arm.pos": {"0.5": 0, "1": 1}}})", "begin at 0"},
        {R"({"a": {"like": ["a"]}})", "no earlier clip"},
        {R"({"a": {"length": 0}})", "above 0"},
        {R"({"a": {"lenght": 1}})", "lenght"}};
    for (const auto& [clips, message] : cases)
        EXPECT_THAT([&] { MakeFigure(clips); }, ThrowsMessage<ContentError>(HasSubstr(message)));
}

}  // namespace
