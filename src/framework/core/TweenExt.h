#pragma once

#include <any>

#include "engine/tween/Tweens.h"
#include "framework/core/RoutineManager.h"

namespace engine {
class Camera;
namespace ui {
class Object;
}
}  // namespace engine

/// True asks for the next call; false ends the repetition.
using RepeatCallAction = engine::Delegate<bool()>;

/// Timers and motions on top of `engine::Tweens`. Each gives the id of its tween, or `Tweens::None` where it refuses.
/// `obj` is what the tween is bound to, and may be nothing.
namespace TweenExt {

using FloatAction = engine::Delegate<void(float)>;

// Timers

/// A delay of more than 10 s is measured on the wall clock, so time spent suspended counts.
engine::Tween& delayedCall(const engine::Tracked* obj, float delayTime,
                           engine::Delegate<void(const std::any&)> callback);

/// Calls every `timeInterval` seconds until the answer is false; with `firstCall` also once before it returns.
int LoopCall(const engine::Tracked* obj, float timeInterval, RepeatCallAction onUpdate, bool firstCall = true);
int RepeatCall(const engine::Tracked* obj, float timeInterval, RepeatCallAction callOnUpdate, bool firstCall = true);
/// `callCount` calls in all, the first at once with `firstCall`.
int RepeatCall(const engine::Tracked* obj, float interval, int callCount, engine::Action call, bool firstCall = true);

/// 1 is the end of this frame, 2 the end of the next; 0 or less calls at once.
RoutineManager::TaskId WaitForFrameCall(int frameCount, engine::Action call);
RoutineManager::TaskId WaitForNextFrameCall(engine::Action call);
void CancelWaitForNextFrameCall(RoutineManager::TaskId id);

int DelayDestory(float time, engine::SceneObject* obj, bool isCache = true);

// Values

/// Reports the first update, the end, and between them only steps of at least `timeInterval` seconds' worth.
int Value(float from, float to, float time, float timeInterval, FloatAction callOnUpdate,
          engine::Action CompCallBack = {});
int ValueV3(engine::Vec3 from, engine::Vec3 to, float time, float timeInterval,
            engine::Delegate<void(engine::Vec3)> callOnUpdate, engine::Action CompCallBack = {});

/// A progress from 0 to 1 that ends early when `ts` is gone or `cancleAction` says so. `onCmp` runs once either way.
int MoveBody(engine::SceneObject* ts, float time, FloatAction onUpdate, engine::Delegate<bool()> cancleAction,
             engine::Action onCmp, engine::Ease ease);

// Motions of scene objects. Speeds are units a second.

/// Blends position, rotation and scale into those of `to`, which may move meanwhile.
int TransPosRotScale(engine::SceneObject& target, engine::SceneObject& to, float time);
int AlwaysRotateY(engine::SceneObject& target, float speed);
/// `dir` is in the object's own axes.
int MoveWithDir(engine::SceneObject& target, engine::Vec3 dir, float speed, float time);
/// Closes the share `speed` of the remaining way in each frame.
int MoveToTrans(engine::SceneObject& target, engine::SceneObject* toTrans, float speed, engine::Action onCmp = {});
int MoveToTransform(engine::SceneObject& target, engine::SceneObject* targetTrans, float speed);
/// Hands the object back when it leaves the camera's view to a side or the top, or after `timeOut` seconds.
int MoveWithDirAutoDestoryWhenOutScreen(engine::SceneObject& target, engine::Camera* camera, engine::Vec3 dir,
                                        float speed, float timeOut = 10, bool isDestoryCache = true);

// Flights along a curve, facing the way they go. `xSpeed` is the speed over the ground.

/// One arc, whose control point is `yParam` times the duration above the middle of the way.
int MoveWithBezier(engine::SceneObject* target, engine::Vec3 to, float xSpeed, float yParam, engine::Action onCmp = {});
/// A curve that swerves and climbs at random.
int MoveWithThreeBezier(engine::SceneObject* target, engine::Vec3 to, float xSpeed, float yParam,
                        engine::Action onCmp = {});
/// Two such curves, by way of a random point in the air.
void MoveWithcurve(engine::SceneObject* target, engine::Vec3 to, float xSpeed, float yParam, engine::Action onCmp = {});

// Motions of UI objects, each bound to the object that moves. Speeds are UI units a second.

int MoveUIObj(engine::ui::Object& obj, engine::Vec2 from, engine::Vec2 to, float time, engine::Ease easeTyp,
              engine::Action cmp);
/// Along an arc that bends a random way. `timeAction` is told the duration before the move starts.
int MoveUIBezier(engine::ui::Object& gobj, engine::Vec2 uiPos, float xSpeed, engine::Ease easeType,
                 engine::Action onCmp = {}, FloatAction timeAction = {});
/// Along a wide S.
int MoveUIThreeBezier(engine::ui::Object* gobj, engine::Vec2 target, float xSpeed, float yParam,
                      engine::Action onCmp = {});
int MoveToUIObject(engine::ui::Object* gobj, engine::ui::Object* toObj, float speed);
/// Follows `toTrans`, and chases it ever faster once it has been on the move for `delayTime`.
int MoveToWorker(engine::ui::Object& target, engine::ui::Object* toTrans, float speed, float delayTime,
                 engine::Action onCmp = {});

}  // namespace TweenExt
