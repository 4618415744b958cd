/*
 * Moves the hit volumes that a skill launches and, for some skills, the weapon model itself.
 * `HandleBulletMove` records the volume and picks a motion by its `moveType`; the motions then run
 * on tweens and timers, whose callbacks end them. The swing and the circling copies hang on a
 * pooled pivot, which `ReleasePivot` empties. `UseRotate` and the circling share `skillTimer`, so
 * just one of them is timed at once. `weaponObj` and `attackBullet` must be set for the motions
 * that use them.
 */
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "framework/core/TweenExt.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/FollowTarget.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/SkillDataComp.h"
#include "gameplay/actors/Weapon.h"

using namespace engine;
using TransformExtensionOrigin::ResetParent;

namespace {

constexpr std::string_view PivotTemplate = "Bullet/EmptyObj";

// The swing, in degrees.
constexpr float SwingHalfArc = 80;
constexpr float SwingSpin = 3 * 360;
constexpr float ThrustTime = 0.3f;

// The circling copies.
constexpr int CirclingCount = 3;
constexpr float CirclingTime = 5;
constexpr float CirclingSpreadTime = 0.5f;  // Out at the start, and back in at the end.
// Four turns in 5 seconds, on average 288 degrees a second, against the copies' own 1440 the other
// way.
constexpr float CirclingOrbit = -4 * 360;
constexpr float CirclingSpin = 20 * 360;
constexpr Vec3 CirclingEntry{0, 2.5f, 0};

constexpr Vec3 RingHeight{0, 1, 0};

SceneObject& PlayerObject() { return Player::Singleton()->Object(); }

/// Ends a volume whose motion is over.
Action EndOf(Bullet& bullet) {
    const auto end = [volume = Ref(bullet)] {
        volume->EnableCollider(false);
        // Needed because `MoveStraight` hangs the volume under the player, where it must not stay
        // once it is over.
        volume->ResetOriginParent();
        volume->TryDestroySelf();
    };
    return {&bullet, end};
}

/// Sends a volume along a straight line through the world.
void Throw(Bullet& bullet, Vec3 from, Vec3 direction) {
    SceneObject& volume = bullet.Object();
    volume.SetPosition(from);
    volume.Face(direction);
    // Comes before the new tween, which it would otherwise cancel as well.
    Tweens::CancelAll(volume);
    Tweens::Move(volume, from + direction * bullet.bulletMoveDis, bullet.goOutTime).OnComplete(EndOf(bullet));
}

/// Out along its parent's z, and back to where it was.
void Thrust(SceneObject& object, float distance, Action onBack) {
    // `rest` is read here, before the way out starts. From a rest of -0.1 with a `distance` of 2,
    // the object goes to a local z of 2 in 0.3 seconds and returns to -0.1 in another 0.3.
    const auto comeBack = [thrust = Ref(object), onBack, rest = object.LocalPosition().z] {
        Tweens::MoveLocalZ(*thrust, rest, ThrustTime).OnComplete(onBack);
    };
    Tweens::MoveLocalZ(object, distance, ThrustTime).OnComplete({&object, comeBack});
}

/// Hands a circling copy back, with none of its motion left to go on in the pool.
void Recall(SceneObject& copy) {
    Tweens::CancelAll(copy);
    ResHelper::DestroySceneObjectNoRef(&copy);
}

}  // namespace

void Weapon::HandleBulletMove(Bullet* bullet, int id, int triggerId) {
    if (!bullet) return;
    bullets.emplace_back(bullet);
    // Needs a model whose `attackBullet` has an entry for this id.
    const SkillInfo& entry = *attackBullet->GetBulletInfo(id);
    switch (bullet->moveType) {
        using enum BulletAnimType;
        case moveStraight: MoveStraight(*bullet); break;
        case moveStraightInWorld: MoveStraightInWorld(*bullet); break;
        case rotateAroundRole: UseRotate(*bullet, triggerId, entry.liveTime); break;
        case moveCurveWithRotate: UsesSkill_BrakRotateKill(*bullet, true); break;
        case moveThreeWeaponRotateFollow: UseSkill_ThreeWeaponRotateFollow(*bullet, id); break;
        case moveStraightDismiss: UseSkill_WeaponFlyOut(*bullet, id, triggerId, entry.bulletCount); break;
        // These get no motion here, though `bullets` still holds them.
        case moveWithWeapon:
        case fall:
        case moveStraightWithRotate: break;
    }
}

void Weapon::MoveStraight(Bullet& bullet) {
    SceneObject& volume = bullet.Object();
    // Under the player, local z is the player's forward, so the volume turns with the player.
    ResetParent(volume, &PlayerObject());
    Tweens::CancelAll(volume);
    Tweens::MoveLocalZ(volume, bullet.bulletMoveDis, bullet.goOutTime).OnComplete(EndOf(bullet));
}

// Place and facing are read once, so the player's later turns do not bend the path.
void Weapon::MoveStraightInWorld(Bullet& bullet) { Throw(bullet, PlayerObject().Position(), PlayerObject().Facing()); }

void Weapon::UseSkill_WeaponFlyOut(Bullet& bullet, int id, int triggerId, int count) {
    for (int i = 0; i < count; ++i) {
        // The first volume is the one passed in; the rest are asked for here, and one that is not
        // given leaves a gap. With a `count` of 4 they head 0, 90, 180 and 270 degrees from the
        // player's facing.
        Bullet* volume = i == 0 ? &bullet : attackBullet->HandleSkill(id, triggerId);
        const Quat turn = AngleAxis(360.0f * static_cast<float>(i) / static_cast<float>(count), Up);
        if (volume) Throw(*volume, PlayerObject().Position() + RingHeight, turn * PlayerObject().Facing());
    }
}

void Weapon::UseRotate(Bullet& bullet, int triggerId, float time) {
    Player& player = *Player::Singleton();
    bullet.InitInfo(triggerId, nullptr);
    player.SetDragMoveAnim(Player::DragMoveAnim::skillMotion);

    const auto stop = [this, volume = Ref(bullet)] {
        if (volume) volume->EnableCollider(false);
        Player::Singleton()->SetDragMoveAnim(Player::DragMoveAnim::walk);
        skillTimer = NoTimer;
    };
    const float turnTime = player.GetRoleAnimLength(RoleAnimName::skill);
    Tweens::Cancel(skillTimer);
    // With a `time` of 2 and a clip of 0.6 seconds, 3 whole turns fit, so the stop comes at 1.8
    // seconds less the fade.
    skillTimer =
        Tweens::DelayedCall(turnTime * std::trunc(time / turnTime) - Character::DefaultFade, {this, stop}).Id();
}

void Weapon::UsesSkill_BrakRotateKill(Bullet& bullet, bool isRotate) {
    SceneObject& model = *weaponObj;
    SceneObject* pivot = ResHelper::CreateModel(PivotTemplate, model.Position(), &PlayerObject(), false);
    if (!pivot) return;
    model.SetParent(pivot);
    model.SetRotation(Unturned);
    // Starts 80 degrees to one side; the turn of -160 below ends 80 degrees to the other.
    pivot->SetLocalRotation(AngleAxis(SwingHalfArc, Up));

    const float sweepTime = bullet.goOutTime + bullet.goBackTime;
    Tweens::Turn(*pivot, Up, -2 * SwingHalfArc, sweepTime);
    if (isRotate) Tweens::Turn(model, Up, SwingSpin, sweepTime);
    Tweens::CancelAll(bullet.Object());
    bullet.EnableCollider(true);

    // The way back is timed on the pivot, which has to reach its pool even if the model is replaced in flight.
    const auto comeBack = [this, hub = Ref(pivot), flung = Ref(model), volume = Ref(bullet), time = bullet.goOutTime] {
        // The volume is switched off here, so it acts on the way out only.
        if (volume) volume->Object().SetActive(false);
        if (flung) Tweens::MoveLocalZ(*flung, 0, time);
        Tweens::DelayedCall(time, {this, [=, this] { EndSwing(*hub, volume); }}).BindTo(hub);
    };
    Tweens::MoveLocalZ(model, bullet.bulletMoveDis, bullet.goOutTime);
    Tweens::DelayedCall(bullet.goOutTime, {this, comeBack}).BindTo(pivot);
}

void Weapon::EndSwing(SceneObject& pivot, Bullet* bullet) {
    // Has to come before `ReleasePivot`, which would recall the model along with the pivot's other
    // children. A model that no longer hangs on this pivot is left alone.
    if (weaponObj && weaponObj->Parent() == &pivot) HangModel();
    if (bullet) bullet->TryDestroySelf();
    ReleasePivot(pivot);
}

void Weapon::UsesSkill_BrakRotateKill2(int dataId) {
    if (!weaponObj || !SkillDataComp::Singleton()) return;
    const SkillData data = SkillDataComp::Singleton()->GetData(dataId);
    if (SceneObject* volume = ResHelper::CreateModel("Bullet/" + data.bullet, Zero, &Object()))
        Thrust(*volume, data.moveDis, {volume, [spawned = Ref(volume)] { Recall(*spawned); }});
    Thrust(*weaponObj, data.moveDis, {});
    // Three turns over both legs of the thrust, 0.6 seconds in all.
    Tweens::Turn(*weaponObj, Up, SwingSpin, 2 * ThrustTime);
}

void Weapon::UseSkill_ThreeWeaponRotateFollow(Bullet& bullet, int id) {
    SceneObject* pivot =
        ResHelper::CreateModel(PivotTemplate, PlayerObject().Position() + CirclingEntry, nullptr, false);
    if (!pivot) return;
    // The pivot has no parent, so `FollowTarget` is what keeps it with the player.
    SceneObjectExtension::GetOrAddComponent<FollowTarget>(*pivot).SetTarget(&PlayerObject(), Zero);
    bulletList.emplace_back(pivot);
    Player::Singleton()->SetDragMoveAnim(Player::DragMoveAnim::skillMotion);
    weaponObj->SetActive(false);

    const auto drawIn = [hub = Ref(pivot)] {
        for (const ObjectRef& copy : hub->Children())
            Tweens::MoveLocal(*copy, Zero, CirclingSpreadTime).OnComplete({copy.Get(), [copy] { Recall(*copy); }});
    };
    const auto end = [this, hub = Ref(pivot)] { EndCircling(*hub); };
    Tweens::Cancel(skillTimer);
    skillTimer = Tweens::Turn(*pivot, Up, CirclingOrbit, CirclingTime).OnComplete({this, end}).Id();
    // The copies start inward at 4.5 seconds and take 0.5, so they arrive as the orbit ends.
    Tweens::DelayedCall(CirclingTime - CirclingSpreadTime, {pivot, drawIn}).BindTo(pivot);

    // The volume passed in is number 1, so the loop makes 2 and 3; they head 120, 240 and 360
    // degrees.
    handleBulletRotateFollow(bullet, *pivot, 1, CirclingCount);
    const std::string copyTemplate = "Bullet/" + attackBullet->GetBulletInfo(id)->bInfo.name;
    for (int number = 2; number <= CirclingCount; ++number) {
        const SceneObject* copy = ResHelper::CreateModel(copyTemplate, Zero, pivot);
        if (Bullet* volume = copy ? copy->Get<Bullet>() : nullptr)
            handleBulletRotateFollow(*volume, *pivot, number, CirclingCount);
    }
}

void Weapon::handleBulletRotateFollow(Bullet& bullet, SceneObject& pivot, int index, int max) {
    SceneObject& volume = bullet.Object();
    const Quat heading = AngleAxis(360.0f * static_cast<float>(index) / static_cast<float>(max), Up);
    ResetParent(volume, &pivot);
    volume.SetLocalRotation(heading);
    Tweens::Turn(volume, Up, CirclingSpin, CirclingTime);
    bullet.EnableCollider(true);
    // Uses the fixed `heading`, so the spin just started does not bend the way out.
    Tweens::MoveLocal(volume, heading * Forward * bullet.bulletMoveDis, CirclingSpreadTime);
}

void Weapon::EndCircling(SceneObject& pivot) {
    std::erase(bulletList, &pivot);
    ReleasePivot(pivot);
    Player::Singleton()->SetDragMoveAnim(Player::DragMoveAnim::walk);
    if (weaponObj) weaponObj->SetActive(true);
    skillTimer = NoTimer;
}

/// The swing and the circling copies share one pool of pivots, so a pivot goes back with nothing on it.
void Weapon::ReleasePivot(SceneObject& pivot) {
    for (SceneObject* copy : pivot.Children()) Recall(*copy);
    // A swing may take this pivot next, and must not find it still following the player.
    if (FollowTarget* follower = pivot.Get<FollowTarget>()) follower->SetTarget(nullptr);
    Recall(pivot);
}

int Weapon::MoveLocalXZ(SceneObject& object, Vec3 from, Vec3 to, Delegate<bool()> cancel, Action onComplete) {
    const auto place = [moved = Ref(object), from, to](float progress) {
        // A `progress` of 0 puts the object at `from`, wherever it was before, and 0.5 halfway;
        // only x and z of the point are used.
        const Vec3 point = Lerp(from, to, progress);
        TransformExtensionOrigin::setLocalXZ(*moved, point.x, point.z);
    };
    return TweenExt::MoveBody(&object, ThrustTime, {&object, place}, std::move(cancel), std::move(onComplete),
                              Ease::Linear);
}
