/*
 * Works with two lists. `Add` takes a tween from the spare list, gives it the next id and appends
 * it to the running list, and the other factories set it up from there. `Update` advances the
 * running tweens, then resets those that are over and returns them to the spare list. Cancelling
 * only sets a flag, so no tween is removed while callbacks are at work.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// Tweens are held by pointer, so that a callback may make new ones while its own is running.
struct State {
    // New ids are appended and removal keeps the order, which the binary search in `Find` relies
    // on.
    std::vector<std::unique_ptr<Tween>> running;  ///< In the order of their ids.
    std::vector<std::unique_ptr<Tween>> spare;
    int lastId = 0;
    int currentId = Tweens::None;
};

/// Calls `apply` with the object and the eased share of the way, which some eases take beyond 0..1.
template <class Apply>
Tween& Animate(SceneObject& object, float seconds, Apply apply) {
    // The object owns the callback, so the tween is over once the object is destroyed, and
    // `*target` is not reached after that.
    const auto update = [target = Ref(object), apply](float share) { apply(*target, share); };
    return Tweens::Value(0, 1, seconds, {&object, update}).BindTo(&object);
}

using Getter = Vec3 (SceneObject::*)() const;
using Setter = void (SceneObject::*)(Vec3);

/// Moves the axes from `firstAxis` to `lastAxis` and leaves the others to whoever else moves the object.
Tween& MoveAxes(SceneObject& object, Getter get, Setter set, int firstAxis, int lastAxis, Vec3 to, float seconds) {
    return Animate(object, seconds, [=, from = (object.*get)()](SceneObject& target, float share) {
        Vec3 position = (target.*get)();
        // With y going from 2 to 6, a share of 0.25 gives 3, and an overshooting share of 1.05
        // gives 6.2.
        for (int axis = firstAxis; axis <= lastAxis; ++axis) position[axis] = std::lerp(from[axis], to[axis], share);
        (target.*set)(position);
    });
}

enum Axis { X, Y, Z };

}  // namespace

void Tweens::Init(int capacity) {
    auto& state = Immortal<State>();
    state.running.reserve(capacity);
    state.spare.reserve(capacity);
    // Both lists count, so a repeated call only tops up: a capacity of 64 with 10 running and 20
    // spare makes 34 more.
    while (std::ssize(state.running) + std::ssize(state.spare) < capacity)
        state.spare.push_back(std::make_unique<Tween>());
}

Tween& Tweens::Add(float seconds) {
    auto& state = Immortal<State>();
    if (state.spare.empty()) state.spare.push_back(std::make_unique<Tween>());
    Tween& tween = *state.running.emplace_back(std::move(state.spare.back()));
    state.spare.pop_back();
    tween.id = ++state.lastId;
    // A length of zero ends the run at the first update that is past any delay.
    tween.duration = seconds > 0 ? seconds : 0;
    return tween;
}

Tween& Tweens::Value(float from, float to, float seconds, Delegate<void(float)> onUpdate) {
    Tween& tween = Add(seconds);
    tween.from = from;
    tween.to = to;
    tween.onUpdate = std::move(onUpdate);
    return tween;
}

Tween& Tweens::DelayedCall(float seconds, Action call) {
    Tween& tween = Add(seconds);
    tween.onRunEnd = std::move(call);
    return tween;
}

Tween& Tweens::Move(SceneObject& object, Vec3 to, float seconds) {
    return MoveAxes(object, &SceneObject::Position, &SceneObject::SetPosition, X, Z, to, seconds);
}

Tween& Tweens::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return MoveAxes(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, X, Z, to, seconds);
}

Tween& Tweens::MoveY(SceneObject& object, float to, float seconds) {
    return MoveAxes(object, &SceneObject::Position, &SceneObject::SetPosition, Y, Y, Vec3(to), seconds);
}

Tween& Tweens::MoveLocalY(SceneObject& object, float to, float seconds) {
    return MoveAxes(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Y, Y, Vec3(to), seconds);
}

Tween& Tweens::MoveLocalZ(SceneObject& object, float to, float seconds) {
    return MoveAxes(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, Z, Z, Vec3(to), seconds);
}

Tween& Tweens::Rotate(SceneObject& object, Quat to, float seconds) {
    return Animate(object, seconds, [from = object.Rotation(), to](SceneObject& target, float share) {
        target.SetRotation(Slerp(from, to, share));
    });
}

Tween& Tweens::Turn(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    return Animate(object, seconds, [from = object.LocalRotation(), axis, degrees](SceneObject& target, float share) {
        // Scaling the angle, not blending two rotations, allows more than half a turn: 720 degrees
        // at a share of 0.25 gives 180.
        target.SetLocalRotation(from * AngleAxis(degrees * share, axis));
    });
}

Tween* Tweens::Find(int id) {
    const auto& running = Immortal<State>().running;
    // This finds the first id that is not below the wanted one, which may be a later tween, hence
    // the comparison of ids below. A tween that is over but not yet swept out also counts as not
    // found.
    const auto found = std::ranges::lower_bound(running, id, {}, &Tween::id);
    return found != running.end() && (*found)->id == id && !(*found)->IsOver() ? found->get() : nullptr;
}

void Tweens::Cancel(int id) {
    if (Tween* tween = Find(id)) tween->isOver = true;
}

void Tweens::CancelCurrent() { Cancel(Immortal<State>().currentId); }

// The field is already `None` when the cancel runs. Clearing an empty field does nothing, as no
// tween has that id.
void Tweens::Clear(int& id) { Cancel(std::exchange(id, None)); }

void Tweens::CancelAll(const Tracked& target) {
    for (const auto& tween : Immortal<State>().running) tween->isOver |= tween->bound == Owner(&target);
}

int Tweens::Count() { return static_cast<int>(std::ranges::count(Immortal<State>().running, false, &Tween::IsOver)); }

void Tweens::Update() {
    auto& state = Immortal<State>();
    // Walked by index up to a fixed count, because callbacks may append to the list and make it
    // reallocate.
    for (std::size_t i = 0, count = state.running.size(); i < count; ++i) {
        Tween& tween = *state.running[i];
        state.currentId = tween.id;
        if (!tween.IsOver()) tween.Advance(Clock::Delta());
    }
    // Outside the loop `CancelCurrent` must find nothing.
    state.currentId = None;

    for (auto& tween : state.running) {
        // A tween that is over is overwritten with a fresh one, which drops its callbacks, delay
        // and binding. `Add` therefore sets only the id and the duration.
        if (!tween->IsOver()) continue;
        *tween = Tween();
        state.spare.push_back(std::move(tween));
    }
    // The pointers moved to the spare list are null by now.
    std::erase(state.running, nullptr);
}

}  // namespace engine
