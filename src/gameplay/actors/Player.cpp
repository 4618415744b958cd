/*
 * Takes the player through a run. `OnCreate` hooks up the weapon and the input, `Init` prepares a
 * hidden player, `StartPlay` resets and shows it at a given point, and `StopPlay` takes it out of
 * play. `SetState` carries the side effects of a state change, whereas `Init` and `StartPlay`
 * write `state` directly. In between, `OnFrame` lets the base class glide and then watches for a
 * fall.
 */
#include "gameplay/actors/Player.h"

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/PlayerConfig.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/RoleHangPos.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/input/InputManager.h"

using namespace engine;
using SceneObjectExtension::GetOrAddComponent;

namespace {

// Height below which a player in play counts as fallen.
constexpr float FallLine = -0.5f;

}  // namespace

void Player::Describe(Fields& fields) {
    Character::Describe(fields);
    fields("safeWall", safeWall)("followNode", followNode)("weaponPoint", weaponPoint)("brakEftNode", brakEftNode);
    fields("rescueNode", rescueNode)("rescueFollowDegreen", rescueFollowDegreen);
    fields("speedUpEft", speedUpEft)("batiEft", batiEft);
    // `OnCreate` and `Init` dereference these two children without a test, so a player must have
    // both.
    fields.Check(Object().Find("weapon") && Object().Find("roleNode"), R"(needs the children "weapon" and "roleNode")");
}

void Player::OnCreate() {
    // Noted at creation, before anything can move the player to another parent;
    // `ReturnToOriginParent` relies on it.
    originParent = Object().Parent();
    weapon = GetOrAddComponent<Weapon>(*Object().Find("weapon"));

    InputManager& input = InputManager::Singleton();
    input.RegisterSceneDragHandle({this, &Player::OnDrag});
    input.RegisterFingerUpHandle({this, &Player::OnFingerUp});
    input.RegisterFingerDownHandle({this, &Player::OnFingerDown});
}

void Player::Init() {
    Character::Init();
    instance = this;
    // Stays hidden until `StartPlay` has placed it.
    Object().SetActive(false);

    comboCd = GameData::comboCd;
    eftDict.clear();
    attackEftMono = Object().Get<AttackEffect>();
    roleNode = Object().Find("roleNode");
    hangPos = GetOrAddComponent<RoleHangPos>(*roleNode);
    hangPos->UpdateRoleStaticPos(Object().Find("hangPosNode"));

    EventDispatcher::Singleton().RenewListener(EventID::OnRemoveBuff, {this, &Player::OnRemoveBuff});
    EventDispatcher::Singleton().RenewListener(EventID::OnAddBuff, {this, &Player::OnHandleBuff});
    InitJoystick();

    unDeadCD = 0;
    CheckSwitchSkinOrWeapon();
    // The base speed is unchanged; what matters is that every clip goes back to rate 1, after the
    // skin or weapon may have been switched.
    SetAnimBaseSpeed(animBaseSpeed);
    weapon->ActiveXiFu(false);
    // `Move` now sets the position at once instead of leaving it to the body's next physics step.
    SetUseBodyMove(false);
    state = PlayerState::work;
    DestroyAllRescue();
    InputManager::Singleton().SetGlobalFilter({this, &Player::FingerGlobalFilter});

    const PlayerConfig& config = GetOrAddComponent<PlayerConfig>(Object());
    // An empty name in the configuration leaves the present effect name in place.
    if (!config.dieEftName.empty()) dieEftName = config.dieEftName;
}

void Player::StartPlay(Vec3 pos) {
    ForceReloadWeapon();
    isAd = false;
    weapon->ActiveDazhao(energy > 0);
    weapon->SetEnergy(energy, false);

    Clock::SetTimeScale(1);
    startPos = pos;
    // Timers left over from the previous run must not fire into this one.
    Tweens::Clear(deadTimer);
    Tweens::Clear(singTimer);

    SetDragMoveAnim(DragMoveAnim::walk);
    Object().SetRotation(Unturned);
    // Placed before it is activated, so that a hidden player first appears at `pos`.
    Object().SetPosition(pos);
    LeaveSafeArea();
    Object().SetActive(true);
    roleNode->SetActive(true);
    weapon->Show();
    HideRoleShield();

    state = PlayerState::idle;
    PlayRoleAnim(RoleAnimName::idle);
    unMoveCD = 0;
    skillCD = 0;
    ResetSkillSingTime();

    EventDispatcher::Singleton().DispatchEvent(EventID::BirthEnemy, BrakGameCtr::Singleton().curLevelIndex);
    UIManager::Singleton().SendWindowMessage("MainWindow", MainMessage::PlayStarted);
}

void Player::StopPlay() {
    // Goes through `SetState` so that a drag in progress ends and the weapon's `ActiveXiFu` is
    // switched off.
    SetState(PlayerState::invalid);
    StopAnim();
    StopSkill();
    ReturnToOriginParent();
}

void Player::PlayWinAnim() {
    weapon->Hide();
    // Turns against the camera's horizontal direction, so the player faces the viewer without
    // tilting. Without a main camera the rotation stays.
    if (const Camera* camera = Camera::Main()) Object().Face(-Flat(camera->Object().Facing()));
    const int motionId = GameData::Singleton().GetValue(EventID::DataCurMotionId, 0);
    // A motion id that the table does not know plays no clip.
    if (const auto* motion = GameDataManager::Instance().t_motionContainer.GetBean(motionId))
        PlayAnim(motion->m_animName);
}

void Player::ReturnToOriginParent() { Object().SetParent(originParent); }

void Player::SetState(PlayerState newState) {
    state = newState;
    // A glide still running would go on moving a player who is dead or being knocked back.
    if (state == PlayerState::dead || state == PlayerState::hitback) StopSlowDown();
    if (state == PlayerState::invalid) {
        // Ends the drag here, since the finger may still be down when play stops.
        isDrag = false;
        weapon->ActiveXiFu(false);
    }
}

void Player::SetSafeAreaTarget(SceneObject* target, bool isInside) {
    safeAreatarget = target;
    isInSafeArea = isInside;
}

/// A player who dies or is placed anew gets no contact exit from the area.
void Player::LeaveSafeArea() {
    if (safeAreatarget) SetSafeAreaTarget(nullptr, false);
}

void Player::OnFrame() {
    // The glide moves first, so the height test sees this frame's position.
    Character::OnFrame();
    if (IsStart() && Object().Position().y < FallLine) OnFall();
}
