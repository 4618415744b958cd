/*
 * Places and shows a hit volume with `StartMove`, which also arms `OnEnter`; until then contacts
 * are ignored.
 */
#include "gameplay/actors/Bullet.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "framework/core/TransformExtensionOrigin.h"

using namespace engine;

void Bullet::Describe(Fields& fields) {
    HitVolume::Describe(fields);
    fields("hitbackSpeed", hitbackSpeed);
}

void Bullet::SetParent(SceneObject* parent) { TransformExtensionOrigin::ResetParent(Object(), parent); }

void Bullet::StartMove(Vec3 position) {
    isStart = true;
    Object().SetPosition(position);
    Show();
}

void Bullet::OnEnter(const Collider& other) {
    if (!isStart) return;
    Log::Info("enter : {}", other.Object().name);
    if (other.Object().name != "Circle") return;
    // Disarmed before the destruction, so a further contact reported for this object is ignored.
    isStart = false;
    Object().Destroy();
}
