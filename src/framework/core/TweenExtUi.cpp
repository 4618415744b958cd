/*
 * Moves UI objects along lines and curves or after another UI object. The paths are worked out
 * once at the call and flown by `Flight`, with positions in the space of the moving object's
 * parent. The pursuits aim anew in each frame through one shared helper, which moves the object
 * and reports the distance left. That distance decides when a pursuit ends or changes its pace.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Panel.h"
#include "framework/core/Flight.h"
#include "framework/core/TweenExt.h"

using namespace engine;

namespace TweenExt {
namespace {

/// A random whole number times `unit`.
float Steps(int low, int high, float unit) { return static_cast<float>(Random().Int(low, high)) * unit; }

/// Moves `object` toward the origin of `goal`, and gives the distance that is left.
float StepToward(ui::Object& object, const ui::Object& goal, float step) {
    // The two objects may have different parents, so the goal's origin is brought into the space
    // in which `object` is positioned. Without a parent that is the global space.
    const Vec2 to = object.Parent() ? goal.LocalTo(*object.Parent(), {}) : goal.LocalToGlobal({});
    const Vec2 way = to - object.Position();
    // Limits the step to the way that is left, so the goal is not overshot: a step of 5 with 3 to
    // go moves 3 and gives 0.
    step = std::min(step, Length(way));
    object.SetPosition(object.Position() + Normalized(way) * step);
    return Length(way) - step;
}

/// The state of one `MoveToWorker`.
struct Pursuit {
    Ref<ui::Object> goal;
    Vec2 goalStart;
    float speed;
    float patience;  ///< Seconds left before the chase.
    Action onCmp;
    float extraStep = 0;  ///< Above 0 during the chase.

    void operator()(ui::Object& object, float delta) {
        if (!goal) Log::Error("ToTrans can be null");
        // A goal that is gone ends the pursuit through the same lines as an arrival, `onCmp`
        // included.
        if (goal && !Step(object, delta)) return;
        Tweens::CancelCurrent();
        onCmp();
    }

    /// True on arrival.
    bool Step(ui::Object& object, float delta) {
        const float left = StepToward(object, *goal, speed * delta + extraStep);
        if (extraStep > 0) {
            // The extra step grows with each frame of the chase, from 0.2 to 1, 1.8 and so on, in
            // addition to `speed * delta`. This lets the object catch a goal that is faster than
            // `speed`.
            extraStep += 0.8f;
            return left <= 1;
        }
        // Compared with the place at the call, not with the last frame: a goal that comes back to
        // its start stops using up `patience`, but what was used stays used.
        const bool hasGoalMoved = Distance(goal->LocalToGlobal({}), goalStart) > 1;
        if (hasGoalMoved) patience -= delta;
        if (hasGoalMoved && speed > 10) speed -= 0.005f;
        // The chase also starts when the object is almost there or more than 300 away. Arrival is
        // reported only during the chase, so an object that already sits on its goal needs at
        // least one more frame.
        if ((hasGoalMoved && patience <= 0) || left <= 0.1f || left > 300) extraStep = 0.2f;
        return false;
    }
};

}  // namespace

int MoveUIObj(ui::Object& obj, Vec2 from, Vec2 to, float time, Ease easeTyp, Action cmp) {
    return Flight::FlyAlong(obj, std::array{from, to}, time, easeTyp, std::move(cmp));
}

int MoveUIBezier(ui::Object& gobj, Vec2 uiPos, float xSpeed, Ease easeType, Action onCmp, FloatAction timeAction) {
    const Vec2 from = gobj.Position();
    const float seconds = Flight::Duration(Distance(from, uiPos), xSpeed);
    timeAction(seconds);
    // Puts the control point between 0.2 and 0.35 of the way, then shifts it sideways by up to
    // 200.
    Vec2 control = Lerp(from, uiPos, Steps(40, 70, 0.005f));
    control.x += Random().Float(-200, 200);
    return Flight::FlyAlong(gobj, std::array{from, control, uiPos}, seconds, easeType, std::move(onCmp));
}

int MoveUIThreeBezier(ui::Object* gobj, Vec2 target, float xSpeed, float /*yParam*/, Action onCmp) {
    if (!gobj) {
        Log::Error("MoveUIThreeBezier: the object must not be null");
        return Tweens::None;
    }
    const Vec2 from = gobj->Position();
    const float side = Random().Int(0, 100) < 51 ? -1 : 1;
    // The control points lie on opposite sides of the target's x, which makes the S. With `side`
    // 1, a target x of 100 and both rolls at 600, they are at 700 and -500.
    const Vec2 first{target.x + Steps(500, 800, side), Lerp(from.y, target.y, Steps(20, 40, 0.01f))};
    const Vec2 second{target.x - Steps(500, 800, side), Lerp(from.y, target.y, Steps(50, 90, 0.01f))};
    const float seconds = Flight::Duration(Distance(from, target), xSpeed);
    return Flight::FlyAlong(*gobj, std::array{from, first, second, target}, seconds, Ease::Linear, std::move(onCmp));
}

int MoveToUIObject(ui::Object* gobj, ui::Object* toObj, float speed) {
    if (!gobj) return Tweens::None;
    return Flight::Endlessly(*gobj, [goal = Ref(toObj), speed](ui::Object& object, float delta) {
        // Ends without a callback, both on arrival and when the goal is gone.
        if (!goal || StepToward(object, *goal, speed * delta) < 0.01f) Tweens::CancelCurrent();
    });
}

int MoveToWorker(ui::Object& target, ui::Object* toTrans, float speed, float delayTime, Action onCmp) {
    // A null `toTrans` is not refused here: the first step finds no goal, logs it and ends with
    // `onCmp`.
    const Vec2 goalStart = toTrans ? toTrans->LocalToGlobal({}) : Vec2{};
    return Flight::Endlessly(target, Pursuit{toTrans, goalStart, speed, delayTime, std::move(onCmp)});
}

}  // namespace TweenExt
