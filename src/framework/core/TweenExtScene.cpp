/*
 * Moves, turns and scales scene objects in the world. Most motions hand a step to `Flight`, which
 * calls it with the object and the frame's time. Followers read their goal anew in each frame,
 * while curved flights fix their start, end and control points at the call. A motion ends when its
 * time is up, when its step cancels it, or when the object is handed back.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/Flight.h"
#include "framework/core/TweenExt.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

namespace TweenExt {
namespace {

// A distance in world units. A motion that closes a share of the remaining way gets ever nearer
// without landing exactly, so it needs this margin to end.
constexpr float Arrived = 0.01f;

/// Moves `target` to where `nextPosition` says in each frame, until it is at `goal` or that is gone.
template <class Step>
int Approach(SceneObject& target, Ref<SceneObject> goal, Action onCmp, Step nextPosition) {
    return Flight::Endlessly(target, [=](SceneObject& object, float delta) {
        // The move comes before the test, so a step that reaches the goal ends the motion in the
        // same frame. A goal that is gone skips the move and ends it too, with `onCmp` called as
        // on arrival.
        if (goal) object.SetPosition(nextPosition(object.Position(), goal->Position(), delta));
        if (goal && Distance(object.Position(), goal->Position()) >= Arrived) return;
        Tweens::CancelCurrent();
        onCmp();
    });
}

/// Along a curve through the world, facing the way it goes.
template <std::size_t Count>
int FlyFacing(SceneObject& target, const std::array<Vec3, Count>& curve, float seconds, Action onCmp) {
    const auto place = [](SceneObject& object, Vec3 position) {
        // The object is turned before it is moved, because the direction is the difference between
        // the new place and the present one; after the move that would be zero.
        object.Face(position - object.Position());
        object.SetPosition(position);
    };
    return Flight::FlyAlong(target, curve, seconds, Ease::Linear, std::move(onCmp), place);
}

}  // namespace

int TransPosRotScale(SceneObject& target, SceneObject& to, float time) {
    const auto blend = [object = Ref(target), goal = Ref(to), from = target.WorldPose()](float t) {
        // Without its goal the object stays as the last update left it, and the tween runs out
        // without further effect.
        if (!goal) return;
        object->SetPosition(Lerp(from.position, goal->Position(), t));
        object->SetRotation(Slerp(from.rotation, goal->Rotation(), t));
        object->SetLocalScale(Lerp(from.scale, goal->WorldPose().scale, t));
    };
    return Tweens::Value(0, 1, time, {&target, blend}).BindTo(&target).Id();
}

int AlwaysRotateY(SceneObject& target, float speed) {
    return Flight::Endlessly(target, [speed](SceneObject& object, float delta) {
        // The turn stands on the left, so it goes about the parent's up axis however the object
        // itself is tilted.
        object.SetLocalRotation(AngleAxis(speed * delta, Up) * object.LocalRotation());
    });
}

int MoveWithDir(SceneObject& target, Vec3 dir, float speed, float time) {
    const auto move = [velocity = Normalized(dir) * speed](SceneObject& object, float delta) {
        // The rotation is read in each frame, so an object that turns meanwhile flies a bend.
        // `dir` is normalized beforehand, and its length has no influence on the speed.
        object.SetPosition(object.Position() + object.Rotation() * velocity * delta);
    };
    return Flight::EveryFrame(target, time, move).Id();
}

int MoveToTrans(SceneObject& target, SceneObject* toTrans, float speed, Action onCmp) {
    // With a share of 0.1 and 10 units to go, the first frame moves 1 and the second 0.9, which
    // leaves 8.1.
    return Approach(target, toTrans, onCmp, [speed](Vec3 from, Vec3 to, float) { return Lerp(from, to, speed); });
}

int MoveToTransform(SceneObject& target, SceneObject* targetTrans, float speed) {
    return Approach(target, targetTrans, {},
                    [speed](Vec3 from, Vec3 to, float delta) { return MoveTowards(from, to, speed * delta); });
}

int MoveWithDirAutoDestoryWhenOutScreen(SceneObject& target, Camera* camera, Vec3 dir, float speed, float timeOut,
                                        bool isDestoryCache) {
    const auto handBack = [object = Ref(target), isDestoryCache] {
        // The object's tweens are cancelled first, so they do not go on moving it once it is
        // handed back. A timeout, a lost camera and leaving the view all come through here.
        Tweens::CancelAll(*object);
        ResHelper::DestroySceneObjectNoRef(object, isDestoryCache);
    };
    // Here `dir` is in world axes: the object's rotation is not applied, unlike in `MoveWithDir`.
    const auto move = [handBack, view = Ref(camera), velocity = Normalized(dir) * speed](SceneObject& object,
                                                                                         float delta) {
        object.SetPosition(object.Position() + velocity * delta);
        if (!view) return handBack();
        const auto point = view->WorldToScreenPoint(object.Position());
        // The lower edge is not tested, so an object that sinks below it flies on until it passes
        // a side or the timeout comes.
        if (point.x < 0 || point.x > Screen::Size().x || point.y > Screen::Size().y) handBack();
    };
    return Flight::EveryFrame(target, timeOut, move).OnComplete({&target, handBack}).Id();
}

int MoveWithBezier(SceneObject* target, Vec3 to, float xSpeed, float yParam, Action onCmp) {
    if (!target) return Tweens::None;
    const Vec3 from = target->Position();
    const float seconds = Flight::Duration(Length(Flat(to - from)), xSpeed);
    // The rise grows with the duration: 2 s with a `yParam` of 3 puts the control point 6 above
    // the middle. A quadratic curve climbs half as far, so the arc peaks 3 above the straight
    // line.
    return FlyFacing(*target, std::array{from, Lerp(from, to, 0.5f) + Up * yParam * seconds, to}, seconds, onCmp);
}

int MoveWithThreeBezier(SceneObject* target, Vec3 to, float xSpeed, float /*yParam*/, Action onCmp) {
    if (!target) return Tweens::None;
    const Vec3 from = target->Position();
    const float seconds = Flight::Duration(Length(Flat(to - from)), xSpeed);
    const auto controlPoint = [&](float share) {
        // The offsets are multiplied by the duration, so longer flights swerve wider: in 2 s up to
        // 22 to either side on x and between 2 and 26 upward.
        return Lerp(from, to, share) + Vec3{Random().Float(-11, 11), Random().Float(1, 13), 0} * seconds;
    };
    return FlyFacing(*target, std::array{from, controlPoint(1 / 3.0f), controlPoint(2 / 3.0f), to}, seconds, onCmp);
}

void MoveWithcurve(SceneObject* target, Vec3 to, float xSpeed, float yParam, Action onCmp) {
    if (!target) return;
    const Vec3 from = target->Position();
    const float distance = Distance(from, to);
    const Vec3 via{Random().Float(-0.2f, 0.2f) * distance, Random().Float(1, 0.3f * distance), (from.z + to.z) / 2};
    // The second curve is planned only when the first has ended, and starts from where the object
    // is then. `onCmp` goes with the second one, so it is not called at the halfway point.
    const auto flyOn = [=, object = Ref(target)] { MoveWithThreeBezier(object, to, xSpeed, yParam, onCmp); };
    MoveWithThreeBezier(target, via, xSpeed, yParam, {target, flyOn});
}

}  // namespace TweenExt
