/*
 * Moves the camera rig in two ways: by following in physics steps, and by tweens. OnPhysicsStep
 * closes part of the way to the target while `isFollow` is set and `isWait` is not. Knock-back,
 * lift and dip set `isWait` to hold following off, and clear it in their callbacks. Flights clear
 * `isFollow` instead, and landing does not set it again, so ContinueCamera or SetFollow must.
 * `timer` holds the current stage of a lift or dip, which lets a new one cancel the old.
 */
#include "gameplay/camera/CameraCtr.h"

#include "data/tables/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/ui/Root.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/camera/ShakeCamera.h"
#include "gameplay/camera/ShakeInfo.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

namespace {

constexpr float Settled = 0.01f;  // This near its follow position the rig counts as back.
constexpr float HitbackPause = 0.3f;
constexpr float PlainWinPitch = 20;  // Degrees, on an end bridge that has no view of its own.
constexpr float FingerUpSpeed = 2;
constexpr float FingerUpDecay = 0.1f;

}  // namespace

void CameraCtr::Describe(Fields& fields) {
    fields("shakeCamera", shakeCamera)("speed", speed)("rate", rate)("minRate", minRate)("maxRate", maxRate);
    fields("moveDownHeight", moveDownHeight)("rescueMoveDownTime", rescueMoveDownTime);
    fields("rescueMoveUpTime", rescueMoveUpTime)("endOffset", endOffset)("ease", ease)("animTime", animTime);
}

void CameraCtr::OnStart() {
    instance = this;
    offset = Object().Position();
    originRotateX = ToEuler(Object().Rotation()).x;
    isFollow = false;
    EventDispatcher::Singleton().AddListener(EventID::StartMove, {this, &CameraCtr::OnPlayerStartMove});
    EventDispatcher::Singleton().AddListener(EventID::GameOver, {this, &CameraCtr::OnGameOver});
}

void CameraCtr::OnPhysicsStep() {
    if (!isFollow || !target || isWait) return;
    if (isFingerUp) {
        // The drop shrinks with the speed itself: with the default rates, 2 closes 2 / 10 * 0.1 =
        // 0.02 of the gap to 0.01 and becomes about 1.96, so the rig eases to a near stop.
        if (curSpeed > minRate) curSpeed = Lerp(curSpeed, minRate, curSpeed / maxRate * FingerUpDecay);
    } else if (curSpeed < maxRate) {
        // With the default rates, going from 2 to 10 takes about 80 steps.
        curSpeed += rate;
    }
    const Vec3 goal = target->Position() + (isSkillPause ? skillOffset : offset);
    SetPosition(Lerp(Object().Position(), goal, curSpeed * Clock::PhysicsStep));
    // Measured against the plain offset even while `skillOffset` is in use, so a held lift does
    // not count as back. Settling also ends the rescueDip state, in which MoveUp refuses to start.
    if (Distance(Object().Position(), target->Position() + offset) <= Settled) lerpMoveType = LerpMoveType::settled;
}

// Without a target the offset is taken off the rig's own position, so callers that add it again
// get the place where the rig already is.
Vec3 CameraCtr::TargetPosition() const { return target ? target->Position() : Object().Position() - offset; }

void CameraCtr::ResetOriginPos(Vec3 playerPos) {
    lerpMoveType = LerpMoveType::settled;
    isWait = false;
    // Motions stop before the rig is placed, or a running tween would carry it off again.
    StopMotions();
    SetPosition(playerPos + offset);
}

void CameraCtr::ContinueCamera() {
    isWait = false;
    isFollow = true;
    StopMotions();
}

void CameraCtr::StopMotions() {
    // A flight cut short never reaches its landing callback, so touches come back here. The test
    // must precede CancelAll, after which the flight can no longer be found.
    if (Tweens::Find(flightTimer)) ui::Root::Instance().SetTouchable(true);
    Tweens::CancelAll(Object());
    ResetSkillOffset();
}

void CameraCtr::ResetSkillOffset() {
    Tweens::Clear(timer);
    isSkillPause = false;
    skillOffset = Zero;
}

void CameraCtr::PlayStartAnim(Action onComplete) {
    Fly(TargetPosition() + offset, WithPitch(originRotateX), ease, std::move(onComplete));
}

void CameraCtr::PlayWinAnim() {
    ResetSkillOffset();
    if (const SceneObject* view = BrakGameCtr::Singleton().GetEndBridgeCameraPos())
        Fly({TargetPosition().x, view->Position().y, view->Position().z}, view->Rotation(), Ease::Linear, {});
    else
        Fly(TargetPosition() + endOffset, WithPitch(PlainWinPitch), ease, {});
}

void CameraCtr::Fly(Vec3 position, Quat rotation, Ease turnEase, Action onComplete) {
    isFollow = false;
    ui::Root::Instance().SetTouchable(false);
    const auto land = [onComplete] {
        ui::Root::Instance().SetTouchable(true);
        onComplete();
    };
    Tweens::Move(Object(), position, animTime).WithEase(ease);
    // Move and turn last equally long, so the turn's completion serves for both, and its id marks
    // the flight as running for StopMotions.
    flightTimer = Tweens::Rotate(Object(), rotation, animTime).WithEase(turnEase).OnComplete({this, land}).Id();
}

Quat CameraCtr::WithPitch(float degrees) const {
    const Vec3 angles = ToEuler(Object().Rotation());
    return FromEuler({degrees, angles.y, angles.z});
}

// Whoever calls this must see that `isWait` is cleared later. The type change also puts the follow
// speed back to `speed`.
void CameraCtr::Pause(LerpMoveType reason) {
    SetLerpMoveType(reason);
    isWait = true;
}

void CameraCtr::MovehitBack() {
    Pause(LerpMoveType::hitBack);
    const auto resume = [this] {
        SetLerpMoveType(LerpMoveType::afterHitBack);
        isWait = false;
    };
    // This call's id is not kept, so binding it to the object is what lets StopMotions cancel it.
    Tweens::DelayedCall(HitbackPause, {this, resume}).BindTo(&Object());
}

void CameraCtr::MoveUp(int skillId) {
    const t_skillBean* skill = GameDataManager::Instance().t_skillContainer.GetBean(skillId);
    // A lift never interrupts a dip, though MoveDown does cancel a lift.
    if (skillId <= 0 || lerpMoveType == LerpMoveType::rescueDip || !skill) return;
    Pause(LerpMoveType::skillLift);
    ResetSkillOffset();
    // The lift runs along the line from player to rig, not straight up: an offset of (0, 6, -8)
    // and a height of 5 move it by (0, 3, -4).
    const Vec3 lifted = Object().Position() + Normalized(offset) * skill->m_moveUpheight;
    timer =
        Tweens::Move(Object(), lifted, skill->m_moveUpTime).OnComplete({this, [=, this] { OnLifted(*skill); }}).Id();
}

void CameraCtr::OnLifted(const t_skillBean& skill) {
    isWait = false;
    if (skill.m_movepauseTime <= 0) {
        ComeDown(skill.m_moveDownTime);
        return;
    }
    isSkillPause = true;
    // Taken from where the rig is now, so following resumes without a jump and holds the lifted
    // view as the target moves.
    skillOffset = Object().Position() - TargetPosition();
    const auto endPause = [this, downTime = skill.m_moveDownTime] {
        ResetSkillOffset();
        // A knock-back during the hold can set `isWait` again; that pause then ends here and a
        // tween brings the rig down.
        if (std::exchange(isWait, false)) ComeDown(downTime);  // Otherwise following brings it down.
    };
    timer = Tweens::DelayedCall(skill.m_movepauseTime, {this, endPause}).Id();
}

void CameraCtr::ComeDown(float seconds) {
    // The end point is fixed as the tween starts and does not track a target that moves on.
    timer = Tweens::Move(Object(), TargetPosition() + offset, seconds).WithEase(Ease::OutCubic).Id();
}

// Dips toward the player, then rises to the offset; following waits for both, 0.518 + 0.618 =
// 1.136 seconds by default.
void CameraCtr::MoveDown() {
    Pause(LerpMoveType::rescueDip);
    ResetSkillOffset();
    const auto rise = [this] {
        const Action resume{this, [this] { isWait = false; }};
        timer = Tweens::Move(Object(), TargetPosition() + offset, rescueMoveUpTime).OnComplete(resume).Id();
    };
    const Vec3 dipped = Object().Position() - Normalized(offset) * moveDownHeight;
    timer = Tweens::Move(Object(), dipped, rescueMoveDownTime).WithEase(Ease::OutCubic).OnComplete({this, rise}).Id();
}

void CameraCtr::ShakeSkill(const ShakeInfo& info) {
    if (shakeCamera) shakeCamera->Shake(info.shakeTime, info.shakeRange, info.frequency);
}

void CameraCtr::Shake() {
    if (shakeCamera) shakeCamera->Shake();
}

void CameraCtr::SetLerpMoveType(LerpMoveType type) {
    lerpMoveType = type;
    curSpeed = speed;
}

void CameraCtr::OnFingerUp() {
    isFingerUp = true;
    curSpeed = FingerUpSpeed;
}

void CameraCtr::OnFingerDown() {
    isFingerUp = false;
    curSpeed = minRate;
}
