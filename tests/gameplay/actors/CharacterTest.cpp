/*
 * Checks how a character turns, moves, glides to a stop and reports the end of a clip. The fixture
 * builds one weightless body with a looping and a one-shot clip, and each test calls the character
 * directly and then lets frames or seconds pass. Expected values are worked out from the physics
 * step of 0.02 seconds or from a 60th of a second, so changed tuning shows up here as changed
 * numbers.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/actors/Character.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class CharacterTest : public EngineTest {
protected:
    // Member initialisers run before this body, so the object and the character exist by the time
    // Init is called.
    CharacterTest() { character.Init(); }

    /// The share of the way to `degrees` that one step of turning covers.
    float ShareTurned(float degrees) {
        // Each measurement starts from the same heading, so calls in one test don't add up. For a
        // left turn both bearing and angle are negative, and the share stays positive.
        object.SetRotation(Unturned);
        character.ApplyExtraTurnRotation(AngleAxis(degrees, Up) * Forward);
        return Bearing(object.Facing()) / degrees;
    }

    SceneObject& object = Make(R"({"components": {"RigidBody": {"useGravity": false}, "Animation": {"clips": {
        "walk": {"length": 0.5, "wrap": "loop"}, "hit": {"length": 0.8}}}}})");
    Character& character = object.Add<Character>();
};

TEST_F(CharacterTest, TakesSmallTurnsAtOnceAndReversalsSlowly) {
    // The three shares fit a rate of 5 + 45 * ((180 - angle) / 180)^7 times the 0.02 step. For 45
    // degrees that is 5 + 45 * 0.133 = 11, or 0.22 of the way; near 180 only the 5 is left, or
    // 0.1.
    EXPECT_NEAR(ShareTurned(10), 0.704, 0.01);
    EXPECT_NEAR(ShareTurned(-45), 0.22, 0.01);
    EXPECT_NEAR(ShareTurned(170), 0.1, 0.01);

    // An exponent of 0 makes the power 1 at any angle, so the rate is the full 50 and one step of
    // 0.02 covers the whole turn.
    Make(R"({"components": {"DebugTool": {}}})").Get<DebugTool>()->turnAccelerate = "abc";
    EXPECT_NEAR(ShareTurned(170), 1, 0.01) << "a text that is no number counts as 0";
}

TEST_F(CharacterTest, ATurnTextInContentHasToBeANumber) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("turnMax": "fast")", "test.json: /components/DebugTool/turnMax: expected a number or nothing"},
        {R"("turnMin": "5 degrees")", "/components/DebugTool/turnMin: expected a number or nothing"},
        {R"("turnAccelerate": "7.5")", "/components/DebugTool/turnAccelerate: expected a whole number or nothing"},
    };
    // Doubled braces are literal ones to fmt; the single pair in the middle takes the field.
    for (const auto& [field, message] : cases)
        EXPECT_THAT([&] { Make(fmt::format(R"({{"components": {{"DebugTool": {{{}}}}}}})", field)); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));

    Make(R"({"components": {"DebugTool": {"turnMin": " 8 ", "turnMax": "", "turnAccelerate": "1"}}})");
    // The spaces around 8 are ignored and the empty maximum keeps its default of 50, hence the
    // span of 42. An exponent of 1 makes the rise linear: 10 of 180 degrees are left at 170.
    EXPECT_NEAR(ShareTurned(170), (8 + 42 * 10 / 180.0) * Clock::PhysicsStep, 0.01);
}

TEST_F(CharacterTest, AMoveLeftToTheBodyIsMadeOnceInTheNextPhysicsStep) {
    character.MoveSpeed(Forward, 4);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 0));
    // Ten frames hold several physics steps, so a move repeated in each of them would carry the
    // object further than one step's worth.
    RunFrames(10);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 4 * Clock::PhysicsStep));
}

TEST_F(CharacterTest, GlidesToAStopUnlessItIsMovedAgain) {
    character.SetUseBodyMove(false);
    character.PlayAnim("walk");
    // The direction's length of 50 has no effect on the distance. Without the body the move is
    // made within the call, not in the next physics step.
    character.MoveSpeed({0, 0, 50}, 4);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 4 * Clock::PhysicsStep));
    EXPECT_FLOAT_EQ(character.moveState->speed, 2);

    // At 60 frames a second it loses a 37th of its speed in each frame, and moves half of what is left.
    character.SlowDown();
    RunFrames(36);
    EXPECT_TRUE(character.isSlowDown);
    RunFrames(1);
    EXPECT_FALSE(character.isSlowDown);
    EXPECT_FALSE(character.anim->IsPlaying());
    // 0.08 is the first move, 4 * 0.02. The glide adds half of 4/37 * (36 + 35 + ... + 1) / 60,
    // which is 0.6.
    EXPECT_THAT(object.Position(), IsAt(0, 0, 0.08f + 0.6f, 1e-4f));

    character.SetCurSpeed(4);
    character.SlowDown();
    // A move at speed 0 still counts as a new move and ends the glide, so the place stays at 0.68.
    character.Move(Right, 0);
    RunFrames(10);
    EXPECT_THAT(object.Position(), IsAt(0, 0, 0.68f, 1e-4f));
}

/// Wherever the frames fall, a glide is where it would be at 60 frames a second.
TEST_F(CharacterTest, AGlideCoversTheSameWayInTheSameTimeAtAnyFrameRate) {
    character.SetUseBodyMove(false);
    for (const int framesPerSecond : {15, 30, 60, 144}) {
        SCOPED_TRACE(testing::Message() << framesPerSecond << " frames a second");
        object.SetPosition(Zero);
        character.SetCurSpeed(4);
        character.SlowDown();
        // A third of a second is a whole number of frames at all four rates: 5, 10, 20 and 48.
        for (int frame = 0; frame < framesPerSecond / 3; ++frame) Engine::RunFrame(1.0 / framesPerSecond);
        // Twenty frames at 60, each of which has lost a 37th of the speed more than the last.
        EXPECT_THAT(object.Position(), IsAt(0, 0, 0.5f * (20 * 4 - 4 / 37.0f * 20 * 21 / 2) / 60, 1e-4f));
        EXPECT_NEAR(character.curSpeed, 4 - 4 / 37.0f * 20, 1e-4f);
        // The glide takes 37/60 of a second in all, so one more second is enough to finish it.
        for (int frame = 0; frame < framesPerSecond; ++frame) Engine::RunFrame(1.0 / framesPerSecond);
        EXPECT_FALSE(character.isSlowDown);
        EXPECT_THAT(object.Position(), IsAt(0, 0, 0.6f, 1e-4f));
    }
}

TEST_F(CharacterTest, EndsAClipOneFadeEarly) {
    struct Case {
        const char* clip;
        float loopDelay;
        std::optional<double> endsAfter;
    };
    // The fade is 0.3 seconds. A one-shot clip ends at 0.8 - 0.3 whatever the loop delay. A
    // looping one ends at the delay less the fade, 1 - 0.3, or with a delay of 0 after one round,
    // 0.5 - 0.3. A negative delay or an unknown clip gives no callback and no positive id.
    for (const Case& c : {Case{"hit", 5, 0.5}, {"walk", 1, 0.7}, {"walk", 0, 0.2}, {"walk", -1, {}}, {"none", 1, {}}}) {
        SCOPED_TRACE(testing::Message() << c.clip << ", loop delay " << c.loopDelay);
        const double start = Clock::GameTime();
        double ended = -1;
        const int id =
            character.PlayAnim(c.clip, {this, [&] { ended = Clock::GameTime() - start; }}, 0, true, c.loopDelay);
        // The callback refers to locals of this round, so the wait has to outlast the longest
        // case, 0.7 seconds.
        RunSeconds(1);
        EXPECT_EQ(id > 0, c.endsAfter.has_value());
        EXPECT_NEAR(ended, c.endsAfter.value_or(-1), 0.02);
    }
}

TEST_F(CharacterTest, ShovesAndTweenedMovesLeaveTheHeightAlone) {
    // Without its height the direction is (3, 0, 4), of length 5; scaled to a force of 10 it gives
    // (6, 0, 8).
    character.AddForce({3, 9, 4}, 10);
    EXPECT_THAT(character.body->Velocity(), IsAt(6, 0, 8));

    // The shove's velocity would otherwise carry the body on during the tween and spoil the end
    // position.
    character.body->SetVelocity(Zero);
    character.LeanMove({2, 7, 0}, 0.2f, {}, {}, Ease::Linear);
    RunSeconds(0.3);
    EXPECT_THAT(object.Position(), IsAt(2, 0, 0));
}

}  // namespace
