/*
 * Turns finger events into movement, walk clips and the shot on release. OnDrag only records the
 * newest gesture, and OnPhysicsStep reads it through MoveJoy, so the speed follows the physics
 * step and not the rate of touch events. OnFingerUp first clears the steering in HandleStop and
 * then tries UseSkill. isDrag and curGesture are set and cleared together, and MoveJoy needs both.
 */
#include <algorithm>

#include "data/tables/beans/t_weaponBean.h"
#include "engine/core/Clock.h"
#include "framework/ads/AdSdkManager.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/input/Joystick.h"

using namespace engine;

namespace {

constexpr float LightestTouch = 0.3f;  // The share of the full speed that the smallest drag gives.
constexpr float SlowestSpeed = 0.2f;   // However many enemies cling to the weapon.
constexpr float RestingThumb = 0.1f;   // Pixels.

bool IsRunning() { return BrakGameCtr::Singleton().IsRunning(); }
bool IsShopShown() { return BrakGameCtr::Singleton().isPause; }
bool IsAdShowing() { return AdSdkManager::Instance().isADShowing; }

}  // namespace

bool Player::FingerGlobalFilter() const {
    return state != PlayerState::invalid && skillSingTime <= 0 && !IsAdShowing();
}

void Player::OnFingerDown(const FingerEvent&) {
    if (IsShopShown()) return;
    // Comes before the check for a running game, so a touch restores normal time even when no run
    // is on.
    Clock::SetTimeScale(1);
    if (IsRunning() && IsStart()) UseDragSkill();
}

void Player::OnDrag(const DragGesture& gesture) {
    // This drops an Ended phase too; the clean-up in OnFingerUp clears the same steering state.
    if (!IsRunning() || IsShopShown() || unMoveCD > 0) return;
    switch (gesture.phase) {
        case GesturePhase::Started:
            isStop = false;
            EventDispatcher::Singleton().DispatchEvent(EventID::StartMove);
            break;
        case GesturePhase::Updated: OnDragUpdated(gesture); break;
        case GesturePhase::Ended: isStop = true; [[fallthrough]];
        case GesturePhase::None:
            StopMove();
            StopAnim();
            break;
    }
}

void Player::OnDragUpdated(const DragGesture& gesture) {
    // Set again here because the Started phase may have been dropped while unMoveCD was running.
    isStop = false;
    if (dragMoveAnim == DragMoveAnim::walk) PlayWalk();
    if (state == PlayerState::hitback) {
        // A drag that was steering before the hit goes on doing so, and keeps up with the finger.
        if (curGesture) curGesture = gesture;
        weapon->ActiveXiFu(false);
        return;
    }
    DragUpdate(gesture);
    weapon->AbleBrakObjForChanzi();
    weapon->HandleBoxObjOnUseWeapon(false);
    if (weapon->weaponConfig && weapon->weaponConfig->m_xifu == 1) weapon->ActiveXiFu(true);
}

void Player::DragUpdate(const DragGesture& gesture) {
    if (!IsStart()) return;
    isDrag = true;
    curGesture = gesture;
}

void Player::OnFingerUp(const FingerEvent&) {
    HandleStop();
    // Stopping above happens in any case; only the shot is held back by an ad flag, the shop or a
    // game that is not running.
    if (!isAd && !IsShopShown() && IsRunning()) UseSkill();
}

void Player::OnPhysicsStep() {
    if (IsStart() && IsRunning() && !IsAdShowing()) MoveJoy();
}

void Player::MoveJoy() {
    if (!isDrag || !curGesture || !joy) return;
    joy->UpdatePos(curGesture->startPosition, curGesture->position);
    // With a full speed of 5 and a radius of 100, a pull of 60 gives 3, while a pull of 10 is
    // raised to the 0.3 share and gives 1.5.
    float speed = (movingSpeed + addSpeed) * Clamp(Length(joy->curDelta) / joy->radius, LightestTouch, 1.0f);
    // Slowing is subtracted last and floored: 1.5 less 2 would run backwards, so 0.2 is used.
    if (slowSpeed > 0) speed = std::max(SlowestSpeed, speed - slowSpeed);
    MoveSpeed(joy->curDelta, speed);
}

void Player::HandleStop() {
    StopMove();
    SlowDown();
    isStop = true;
    if (joy) joy->StopDrag();
    weapon->ActiveXiFu(false);
}

// Leaves isStop alone, as the finger may still be down; HandleStop and the Ended phase set it.
void Player::StopMove() {
    isDrag = false;
    curGesture.reset();
    if (joy) joy->curDelta = Zero;
}

bool Player::IsMoving() const { return isDrag && joy && Length(joy->curDelta) > RestingThumb; }

void Player::SetDragMoveAnim(DragMoveAnim moveAnimType) {
    dragMoveAnim = moveAnimType;
    const bool isOnItsFeet = state == PlayerState::idle || state == PlayerState::work;
    // Idle is started only for a standing player: a drag gets its walk clip from the next update,
    // and a hit-back or death keeps its own clip.
    if (dragMoveAnim != DragMoveAnim::walk || !isOnItsFeet || isDrag) return;
    PlayRoleAnim(RoleAnimName::idle);
    weapon->DisableBrakObjForChanzi();
}
