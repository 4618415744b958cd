/*
 * Runs the life of a hit volume: `Init` stores the skill entry, `SwitchOn` enables the collider
 * after the delay and starts the lifetime, and `Hide` ends it. Both timers are tweens on the
 * object, so `StopTimer` cancels them together with any motion. `isClone` decides the ending: a
 * spawned volume is handed back for reuse, while a placed one is switched off and can return to
 * its remembered parent.
 */
#include "gameplay/actors/HitVolume.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

void HitVolume::Describe(Fields& fields) {
    fields("moveType", moveType)("bulletMoveDis", bulletMoveDis)("goOutTime", goOutTime)("goBackTime", goBackTime);
    fields("col", col)("attackType", attackType)("hitbackTime", hitbackTime);
}

void HitVolume::Init(const SkillInfo& info, bool isSpawned, int triggerId) {
    isClone = isSpawned;
    isDispose = false;
    skillId = triggerId;
    bulletInfo = info;
    if (!isClone) RememberParent();  // Its start step would come too late: a motion takes it off the model first.

    if (info.delay > 0) {
        // Cancels a switch-on still pending from an earlier `Init`, which would otherwise come at
        // the wrong time.
        StopTimer();
        delayTimer = Tweens::DelayedCall(info.delay, {this, &HitVolume::SwitchOn}).BindTo(&Object()).Id();
    } else {
        SwitchOn();
    }
}

void HitVolume::InitInfo(int triggerId, const SkillInfo* info) {
    bulletInfo = info ? std::optional(*info) : std::nullopt;
    skillId = triggerId;
    // A collider that is already assigned wins, then a box, then a capsule; a mesh collider is the
    // last resort and is added if absent.
    if (!col) col = Object().Get<BoxCollider>();
    if (!col) col = Object().Get<CapsuleCollider>();
    if (!col) col = &SceneObjectExtension::GetOrAddComponent<MeshCollider>(Object());
}

void HitVolume::RememberParent() {
    // The first call alone records the parent, so a later one, made while a motion has the volume
    // elsewhere, cannot overwrite it.
    if (!std::exchange(isParentKnown, true)) originParent = Object().Parent();
}

void HitVolume::SwitchOn() {
    delayTimer = Tweens::None;
    EnableCollider(true);
    HandleLive();
}

void HitVolume::EnableCollider(bool isOn) {
    if (col) col->SetEnabled(isOn);
    Object().SetActive(isOn);
}

void HitVolume::HandleLive() {
    // Calling this again restarts the lifetime instead of leaving two timers running.
    Tweens::Clear(liveTimer);
    // Without an entry, or with a lifetime of zero or less, the volume stays on until something
    // hides it.
    if (!bulletInfo || bulletInfo->liveTime <= 0) return;
    liveTimer = Tweens::DelayedCall(bulletInfo->liveTime, {this, &HitVolume::TryDestroySelf}).BindTo(&Object()).Id();
}

void HitVolume::StopTimer() {
    Tweens::CancelAll(Object());
    delayTimer = liveTimer = Tweens::None;
}

void HitVolume::Hide() {
    if (isDispose) return;
    EnableCollider(false);
    // Also drops a pending delay, which would switch the hidden volume on again.
    StopTimer();
    if (!isClone) return;
    // Set before the hand-over, so a repeated `Hide` cannot return the same object twice; `Init`
    // clears it for the next use.
    isDispose = true;
    ResHelper::DestroySceneObjectNoRef(&Object());
}

void HitVolume::ResetOriginParent() {
    if (originParent)
        TransformExtensionOrigin::ResetParent(Object(), originParent);
    else if (!isClone && isParentKnown)
        Object().Destroy();  // Its weapon model was replaced while it was away.
}
