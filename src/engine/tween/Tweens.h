#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class SceneObject;

/// Value tweens and delayed calls on game time, updated once a frame in the order they were made.
/// A tween made during the update gets its first update in the next frame. Ids start at 1 and are never reused.
class Tweens {
public:
    /// What a field that holds a tween id holds when there is no tween.
    static constexpr int None = -1;

    /// Makes room for this many at once. More are still possible, at the price of an allocation.
    static void Init(int capacity);

    /// The last update carries exactly `to`.
    static Tween& Value(float from, float to, float seconds, Delegate<void(float)> onUpdate);
    /// A delay of zero or less fires at the next update.
    static Tween& DelayedCall(float seconds, Action call);

    // Motions of a scene object, bound to it. Each starts from where the object is at the call.
    static Tween& Move(SceneObject& object, Vec3 to, float seconds);
    static Tween& MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween& MoveY(SceneObject& object, float to, float seconds);
    static Tween& MoveLocalY(SceneObject& object, float to, float seconds);
    static Tween& MoveLocalZ(SceneObject& object, float to, float seconds);
    /// To a world rotation, the shorter way round.
    static Tween& Rotate(SceneObject& object, Quat to, float seconds);
    /// By any number of degrees about one of the object's own axes.
    static Tween& Turn(SceneObject& object, Vec3 axis, float degrees, float seconds);

    /// The tween, while it runs.
    static Tween* Find(int id);
    /// Without its completion. Safe for any id, also from the tween's own callback.
    static void Cancel(int id);
    /// From inside a callback: cancels the tween that is calling it.
    static void CancelCurrent();
    /// `Cancel`, and sets the field to `None`.
    static void Clear(int& id);
    /// Every tween bound to `target`.
    static void CancelAll(const Tracked& target);
    static int Count();

    /// The frame loop's side.
    static void Update();

private:
    static Tween& Add(float seconds);
};

}  // namespace engine
