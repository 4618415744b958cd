/*
 * Runs a floor tile through shaking, dropping and vanishing, set off by the player's touch and
 * timed by tweens. The body stays kinematic until Drop hands it to physics, and isReadyDown keeps
 * further touches from starting the fall again. OnStart stores the place and rotation that
 * OnContinue brings back when the GameContinue event comes.
 */
#include "gameplay/level/OnceFloorTrigger.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/SceneObjectExtension.h"
#include "gameplay/actors/Player.h"
#include "gameplay/level/TrapFall.h"

using namespace engine;

namespace {

constexpr float DropSpeed = 10;
constexpr float SecondsToVanish = 5;  ///< From the first touch.

}  // namespace

void OnceFloorTrigger::Describe(Fields& fields) {
    fields("delayFall", delayFall)("time", time)("dis", dis)("count", count)("trapFall", trapFall);
}

void OnceFloorTrigger::OnStart() {
    ShowTrapFall(false);
    originPos = Object().LocalPosition();
    originRotation = Object().LocalRotation();
    col = SceneObjectExtension::GetOrAddComponent<MeshCollider>(Object());
    col->SetConvex(true);
    body = SceneObjectExtension::GetOrAddComponent<RigidBody>(Object());
    body->SetKinematic(true);
    EventDispatcher::Singleton().AddListener(EventID::GameContinue, {this, &OnceFloorTrigger::OnContinue});
}

void OnceFloorTrigger::OnCollide(Collider& other) {
    // There is no body before OnStart has run, and the fall cannot do without one.
    if (isReadyDown || !body) return;
    Log::Error("safe area triggeer");
    if (other.Object().Get<Player>()) StartFall();
}

void OnceFloorTrigger::StartFall() {
    isReadyDown = true;
    Object().SetLocalPosition(originPos);
    // Two shakes of 0.3 seconds end at 0.6, before the drop at 0.8. Keep that order when changing
    // the times, or the tween would still set the height of a falling body.
    Tweens::MoveLocalY(Object(), originPos.y + dis, time).WithEase(Ease::Shake).Repeat(count);
    Tweens::DelayedCall(delayFall, {this, &OnceFloorTrigger::Drop}).BindTo(&Object());
    Tweens::DelayedCall(SecondsToVanish, {this, &OnceFloorTrigger::Vanish}).BindTo(&Object());
}

void OnceFloorTrigger::Drop() {
    ShowTrapFall(true);
    // The body is freed only with a convex collider: convex is set before the release here, and
    // taken back in Vanish and OnContinue once the body is kinematic again.
    col->SetConvex(true);
    body->SetKinematic(false);
    // A change of velocity ignores mass, so each tile starts down at the same speed.
    body->AddForce(Down * DropSpeed, ForceMode::VelocityChange);
}

void OnceFloorTrigger::Vanish() {
    body->SetKinematic(true);
    col->SetConvex(false);
    // The tile is hidden and not destroyed, so that OnContinue can show it again.
    Object().SetActive(false);
}

void OnceFloorTrigger::OnContinue(int, const std::any&) {
    // A drop or vanishing still pending would otherwise strike the restored tile.
    Tweens::CancelAll(Object());
    // Comes before the move back, so that physics no longer drives the tile when it is put in
    // place.
    body->SetKinematic(true);
    Object().SetLocalPosition(originPos);
    Object().SetLocalRotation(originRotation);
    isReadyDown = false;
    col->SetConvex(false);
    Object().SetActive(true);
    ShowTrapFall(false);
}

void OnceFloorTrigger::ShowTrapFall(bool isShown) {
    if (trapFall) trapFall->Object().SetActive(isShown);
}
