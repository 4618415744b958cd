/*
 * Decides what a contact does to the player and carries out its death. A collision with an enabled
 * BodyBullet leads to Hitback, which hands control back in EndHitback when the clip ends; triggers
 * can kill, load the next level or free a hostage. Death has two steps, HandleDeadState for the
 * game and HandleDeadUI for the clean-up and the fail window, run back to back for a kill volume
 * and a second apart for a fall. The state and unDeadCD guard these paths.
 */
#include <algorithm>

#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "data/tags/DataComponent.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Root.h"
#include "framework/core/TweenExt.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/BodyBullet.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

namespace {

constexpr float HitbackSpeed = 5;
constexpr int DefaultHitbackInvincibleTime = 1;
constexpr float FallTime = 1;  // Seconds that a fall is watched before the fail page.

// The `value1` that makes a tag record count.
constexpr int StreamPointMark = 2;
constexpr int HostageMark = 1;

}  // namespace

void Player::SetUndeadTime(float time) {
    // A shorter request never cuts a longer one. With 2.5 the ticks leave 1.5, 0.5 and -0.5, so
    // the protection lasts three seconds.
    unDeadCD = std::max(time, unDeadCD);
    Tweens::Cancel(undeadCDtimer);
    undeadCDtimer = TweenExt::LoopCall(&Object(), 1, {this, &Player::CountDownUnDeadTime}, false);
}

bool Player::CountDownUnDeadTime() {
    unDeadCD -= 1;
    return unDeadCD > 0;
}

void Player::CancelUndead() {
    Tweens::Clear(undeadCDtimer);
    unDeadCD = 0;
}

void Player::OnCollide(Collider& other) {
    const BodyBullet* attacker = other.Object().Get<BodyBullet>();
    if (IsStart() && attacker && attacker->IsEnabled()) Hitback(*attacker, other.Object());
}

void Player::OnTriggerEnter(Collider& other) {
    if (!IsStart()) return;
    SceneObject& object = other.Object();

    if (const Bullet* bullet = object.Get<Bullet>();
        bullet && bullet->attackType == AttackType::dead && unDeadCD <= 0) {
        HandleDeadState();
        HandleDeadUI();
    }

    const DataComponent* tags = object.Get<DataComponent>();
    if (!tags) return;
    if (tags->GetIntData(TagID::StreamPoint) == StreamPointMark) {
        object.SetActive(false);
        BrakGameCtr::Singleton().LoadNextLevel();
    }
    // One tag carries two values: the integer marks a hostage, the float picks its model.
    if (tags->GetIntData(TagID::Hostage) == HostageMark)
        RescueHostage(object, static_cast<int>(tags->GetFloatData(TagID::Hostage)));
}

void Player::Hitback(const BodyBullet& comp, const SceneObject& other) {
    if (unDeadCD > 0 || dragMoveAnim == DragMoveAnim::skillMotion || state == PlayerState::hitback ||
        state == PlayerState::dead)
        return;

    // Flattened, so the push has no vertical part however high the attacker stands.
    const Vec3 away = Normalized(Flat(Object().Position() - other.Position()));
    const auto slide = [this, away](float strength) { body->SetVelocity(away * (strength * HitbackSpeed)); };
    // The cubic ease holds the speed up and drops it late: halfway through, the strength is 1 -
    // 0.125 = 0.875, a speed of 4.375 out of 5.
    Tweens::Value(1, 0, comp.hitbackTime, {this, slide}).WithEase(Ease::InCubic);

    SetState(PlayerState::hitback);
    StopSkill();
    if (CameraCtr* camera = CameraCtr::Singleton()) camera->MovehitBack();
    SetUndeadTime(GameData::GetConfig(ConfigID::HitbackInvincibleTime, DefaultHitbackInvincibleTime));
    PlayRoleAnim(RoleAnimName::hitback, {this, &Player::EndHitback});
}

void Player::EndHitback() {
    if (state != PlayerState::hitback) return;  // It has fallen, or passed the level, meanwhile.
    // During a drag, OnDragUpdated picks the clip, so idle would cut into the walk.
    if (!isDrag) PlayRoleAnim(RoleAnimName::idle);
    SetState(PlayerState::idle);
}

void Player::OnFall() {
    HandleDeadState();
    // Touch stays off while the fall is watched; HandleDeadUI turns it on again.
    ui::Root::Instance().SetTouchable(false);
    Tweens::Cancel(deadTimer);
    deadTimer = Tweens::DelayedCall(FallTime, {this, &Player::HandleDeadUI}).Id();
}

void Player::HandleDeadState() {
    SetState(PlayerState::dead);
    Log::Error("player dead");
    BrakGameCtr::Singleton().GameOver();
}

void Player::HandleDeadUI() {
    Tweens::Clear(deadTimer);
    // A wind-up that ended after death would still run ResetSkillSingTime, which can spend the
    // energy and lift the camera.
    Tweens::Clear(singTimer);
    ui::Root::Instance().SetTouchable(true);  // Also when a kill volume cuts a fall short.

    SetState(PlayerState::dead);
    ReturnToOriginParent();
    LeaveSafeArea();
    weapon->ActiveXiFu(false);
    Object().SetActive(false);
    roleNode->SetActive(false);
    weapon->Hide();
    StopSkill();

    // Played without a parent, since the player's own object has just been switched off.
    ResHelper::PlayEft(dieEftName, Object().Position(), nullptr, false);
    PlayRoleAnim(RoleAnimName::idle);
    HideRoleShield();
    BrakGameCtr::Singleton().OpenGameOverWindow();
}
