/*
 * Moves, turns and animates a character on request. Driven moves go through `Move` or
 * `MoveByVelocity`, which turn the object a little toward the direction before moving it.
 * `SlowDown` only sets up a glide from `curSpeed`; `OnFrame` then carries it out, until it ends or
 * `Move` or `StopSlowDown` cancels it. `curSpeed` links motion and animation, since setting it
 * through `SetCurSpeed` also sets the rate of the walk clip. `Init` must come first, because it
 * finds the body and the clips.
 */
#include "gameplay/actors/Character.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "framework/core/TweenExt.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/actors/RoleAnimName.h"

using namespace engine;

namespace {

// A glide is measured in frames of a sixtieth of a second, whatever the frame rate: it loses `slowRate` in each.
constexpr float GlideFrameRate = 60;
constexpr float GlideFrames = 37;   // The longest that a glide lasts.
constexpr float GlideShare = 0.5f;  // Of the speed, the share that a glide really moves.
constexpr float RestingSpeed = 0.01f;
constexpr float WholeFrameNoise = 1e-3f;
// Seconds that `GetAnimlength` reports when there is no such clip, so that callers still get a
// usable duration.
constexpr float MissingClipLength = 0.5f;

/// How fast a character turns: from `min` for a reversal to `max` for a hair's breadth.
struct TurnTuning {
    float min = 5;
    float max = 50;
    int accelerate = 7;

    // Built anew for every turning step, so a value changed in the debug tool takes effect at the
    // next one.
    static TurnTuning Current() {
        TurnTuning tuning;
        if (const DebugTool* tool = DebugTool::Singleton()) {
            Override(tuning.min, tool->turnMin);
            Override(tuning.max, tool->turnMax);
            Override(tuning.accelerate, tool->turnAccelerate);
        }
        return tuning;
    }

    template <class Number>
    static void Override(Number& value, const std::string& text) {
        // Empty text keeps the default, while text that is not a number sets the value to 0.
        if (!text.empty()) value = ParseNumber<Number>(text).value_or(0);
    }

    float RateAt(float degreesOff) const {
        // The high power keeps the rate near `min` until the error is small. With the defaults,
        // 180 degrees off gives 5, 90 degrees gives 5 + 45 / 128, about 5.35, and 0 degrees gives
        // the full 50.
        return min + (max - min) * std::pow((180 - degreesOff) / 180, static_cast<float>(accelerate));
    }
};

}  // namespace

void Character::Describe(Fields& fields) {
    fields("radius", radius)("animBaseSpeed", animBaseSpeed)("movingSpeed", movingSpeed);
    fields("velocitySpeed", velocitySpeed);
}

void Character::Init() {
    if (movingSpeed <= 0) movingSpeed = DefaultMovingSpeed;
    // References that are already set are kept; the object is searched just for the missing ones.
    if (!body) body = Object().Get<RigidBody>();
    if (!anim) anim = Object().GetInChildren<Animation>();
    if (anim) moveState = anim->State(RoleAnimName::walk);
    curVelocitySpeed = velocitySpeed;
}

/// Wherever the frames fall, the glide is where it would be at 60 frames a second, and between two of those frames it
/// goes at the speed of the later one.
void Character::OnFrame() {
    if (!isSlowDown) return;
    // The step is the difference between two points of the same distance curve, so the total way
    // does not depend on how the frames divide the time.
    const float from = GlideWay(glided);
    glided = std::min(glided + Clock::Delta() * GlideFrameRate, static_cast<float>(glideFrames));
    // Removes the rounding error of summed time steps. Otherwise a count such as 36.9999 would
    // miss the end of a 37-frame glide and need one more frame.
    if (const float whole = std::round(glided); std::abs(glided - whole) < WholeFrameNoise) glided = whole;
    SetCurSpeed(glideSpeed - slowRate * glided);
    if (glided == static_cast<float>(glideFrames)) {
        isSlowDown = false;
        // A different clip, started during the glide, is left playing.
        if (anim && anim->IsPlaying(RoleAnimName::walk)) anim->Stop();
    }
    // The facing is read afresh here, so turning during a glide bends its path.
    MoveTo(Object().Position() + Object().Facing() * (GlideWay(glided) - from));
}

float Character::GlideWay(float frames) const {
    const float whole = std::floor(frames);
    // Frame k moves at `glideSpeed - slowRate * k`, and the sum over n whole frames is n *
    // glideSpeed - slowRate * n * (n + 1) / 2. From speed 3, losing 3/37 a frame, 37 frames sum to
    // 111 - 57 = 54, which after the half share and the division by 60 is 0.45 units.
    const float passed = whole * glideSpeed - slowRate * whole * (whole + 1) / 2;
    const float inNext = (frames - whole) * (glideSpeed - slowRate * (whole + 1));
    return GlideShare * (passed + inNext) / GlideFrameRate;
}

void Character::MoveSpeed(Vec3 worldMove, float speed) {
    // Must precede `Move`, which takes its speed from `curSpeed`.
    SetCurSpeed(speed);
    Move(worldMove, Clock::PhysicsStep);
}

void Character::SetCurSpeed(float speed) {
    curSpeed = speed;
    SetAnimMoveRate(speed / animBaseSpeed);
}

void Character::Move(Vec3 worldMove, float delta) {
    // A driven move ends the glide; otherwise `OnFrame` would add the glide's steps on top.
    isSlowDown = false;
    ApplyExtraTurnRotation(worldMove);
    const Vec3 pos = Object().Position() + Flat(Normalized(worldMove)) * (delta * curSpeed);
    if (UseBodyMove)
        body->MovePosition(pos);
    else
        MoveTo(pos);
}

void Character::ApplyExtraTurnRotation(Vec3 move) {
    const Quat facing = Object().Rotation();
    // The inverse rotation brings the move into the character's own frame, where its bearing is
    // the angle still to turn. Left and right count alike.
    const float rate = TurnTuning::Current().RateAt(std::abs(Bearing(Inverse(facing) * move)));
    Object().SetRotation(Slerp(facing, LookAlong(move, facing), rate * Clock::PhysicsStep));
}

void Character::MoveByVelocitySpeed(Vec3 worldMove, float speed) {
    // The speed is stored, so later calls of `MoveByVelocity` keep using it.
    curVelocitySpeed = speed;
    MoveByVelocity(worldMove);
}

void Character::MoveByVelocity(Vec3 worldMove) {
    // Flattened before normalising, so a sloping input still gives a horizontal direction of full
    // length.
    const Vec3 direction = Normalized(Flat(worldMove));
    ApplyExtraTurnRotation(direction);
    body->SetVelocity(direction * (Clock::Delta() * curVelocitySpeed));
}

void Character::SlowDown() {
    isSlowDown = curSpeed > 0;
    // Fast characters lose 1/37 of their speed a frame and so stop within 37 frames. The physics
    // step is the least loss: were it 0.02, speed 0.5 would lose 0.02 rather than 0.0135 and stop
    // after 25 frames.
    slowRate = std::max(Clock::PhysicsStep, curSpeed / GlideFrames);
    glideSpeed = curSpeed;
    glided = 0;
    // It ends in the first frame whose speed is 0.01 or less, and that frame still moves.
    glideFrames = std::max(1, static_cast<int>(std::ceil((curSpeed - RestingSpeed) / slowRate)));
}

int Character::LeanMove(Vec3 from, Vec3 to, float time, Delegate<bool()> cancel, Action onComplete, Ease ease) {
    // The end points are copied into the callback, but the height is read at every step, so a
    // height changed during the tween is kept.
    const auto place = [this, from, to](float progress) {
        MoveTo(Flat(Lerp(from, to, progress)) + Up * Object().Position().y);
    };
    return TweenExt::MoveBody(&Object(), time, {this, place}, std::move(cancel), std::move(onComplete), ease);
}

int Character::LeanMove(Vec3 to, float time, Delegate<bool()> cancel, Action onComplete, Ease ease) {
    return LeanMove(Object().Position(), to, time, std::move(cancel), std::move(onComplete), ease);
}

void Character::AddForce(Vec3 dir, float force, ForceMode mode) { body->AddForce(Normalized(Flat(dir)) * force, mode); }

void Character::MoveTo(Vec3 pos) { Object().SetPosition(pos); }

int Character::PlayAnim(std::string_view animName, Action endAction, float fadeLength, bool isRewind, float loopDelay,
                        float endFadeLength) {
    const AnimationState* clip = anim ? anim->State(animName) : nullptr;
    // Without the clip `endAction` is dropped, so nothing that must happen may depend on it alone.
    if (!clip) return Tweens::None;

    // Read before the fade below starts the clip. A clip that already plays is not faded in again
    // unless it is to be rewound, but its `endAction` is still scheduled.
    const bool isPlaying = anim->IsPlaying(animName);
    if (isPlaying && isRewind) anim->Rewind();
    if (!isPlaying || isRewind) anim->CrossFade(animName, fadeLength);
    if (!endAction) return Tweens::None;

    const bool isOneTurn = loopDelay > -0.01f && loopDelay <= 0;
    // With the default end fade of 0.3, a looping clip with `loopDelay` 1 calls back after 0.7
    // seconds, and a 1.2 second clip that does not loop after 0.9. A `loopDelay` of -1 on a
    // looping clip schedules nothing.
    const float endDelay = clip->wrapMode == WrapMode::Loop && !isOneTurn ? loopDelay : clip->Length();
    return endDelay > 0 ? Tweens::DelayedCall(endDelay - endFadeLength, std::move(endAction)).Id() : Tweens::None;
}

float Character::GetAnimlength(std::string_view animName) const {
    const AnimationState* clip = anim ? anim->State(animName) : nullptr;
    return clip ? clip->Length() : MissingClipLength;
}

void Character::CrossFade(std::string_view animName, float fadeLength) {
    if (anim) anim->CrossFade(animName, fadeLength);
}

void Character::StopAnim() {
    if (anim) anim->Stop();
}

void Character::SetAnimMoveRate(float rate) {
    // The last frame of a glide can bring the speed slightly below zero; the clamp keeps the walk
    // clip from running backwards.
    if (moveState) moveState->speed = std::max(0.0f, rate);
}

void Character::SetAnimBaseSpeed(float speed) {
    animBaseSpeed = speed;
    if (!anim) return;
    // This includes the walk clip, whose rate stays at 1 until the next `SetCurSpeed` or
    // `SetAnimMoveRate`.
    for (const auto& clip : anim->States()) clip->speed = 1;
}

void Character::ResetAni(std::string_view name, float time) {
    if (!anim || !anim->Play(name)) return;
    anim->State(name)->time = time;
    // Applies the pose at `time` at once; it has to happen before `Stop`, while the clip still
    // counts as playing.
    anim->Sample();
    anim->Stop();
}
