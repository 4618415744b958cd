/*
 * Builds delays, repetitions and value reports on tweens, and frame waits on routines. A wrapper
 * lambda is usually registered under the owner of the callback it wraps, so it is tied to the same
 * owner as the callback itself. A repetition ends itself from within its own step through
 * `Tweens::CancelCurrent`; code that runs outside a step has to cancel by id.
 */
#include "framework/core/TweenExt.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

namespace TweenExt {
namespace {

std::int64_t WallSeconds() {
    return std::chrono::floor<std::chrono::seconds>(Clock::WallNow()).time_since_epoch().count();
}

struct WaitForNextFrameCallHolder {
    // Both parameters are taken by value because the routine goes on after its caller has
    // returned, when references would dangle.
    static Routine Do(int frameCount, Action call) {
        for (; frameCount > 0; --frameCount) co_yield Wait::EndOfFrame();
        call();
    }
};

}  // namespace

Tween& delayedCall(const Tracked* obj, float delayTime, Delegate<void(const std::any&)> callback) {
    constexpr float longestPlainDelay = 10;
    constexpr float longestDelay = 2e9f;
    const Owner owner = callback.GetOwner();
    if (delayTime <= longestPlainDelay)
        return Tweens::DelayedCall(delayTime, {owner, [callback] { callback({}); }}).BindTo(obj);

    // The cap keeps the cast within the range of `int`, and the cast drops the fraction: 12.7
    // waits for 12 seconds.
    const int seconds = static_cast<int>(std::fmin(delayTime, longestDelay));
    // Compares with a fixed deadline instead of counting looks, so the first look after a long
    // suspension finds the call due. The tween is cancelled before the callback; if it went on,
    // later looks would call again.
    const auto callWhenDue = [callback, deadline = WallSeconds() + seconds] {
        if (WallSeconds() < deadline) return;
        Tweens::CancelCurrent();
        callback({});
    };
    return Tweens::DelayedCall(1, {owner, callWhenDue}).Repeat(seconds).BindTo(obj);
}

int LoopCall(const Tracked* obj, float timeInterval, RepeatCallAction onUpdate, bool firstCall) {
    if (!onUpdate) return Tweens::None;
    const auto callOrStop = [onUpdate] {
        if (!onUpdate()) Tweens::CancelCurrent();
    };
    const int id =
        Tweens::DelayedCall(timeInterval, {onUpdate.GetOwner(), callOrStop}).Repeat(Tween::Endless).BindTo(obj).Id();
    // This first call runs outside the tween's step, so the tween is cancelled by id. The id
    // returned may therefore belong to a tween that has already ended.
    if (firstCall && !onUpdate()) Tweens::Cancel(id);
    return id;
}

int RepeatCall(const Tracked* obj, float timeInterval, RepeatCallAction callOnUpdate, bool firstCall) {
    return LoopCall(obj, timeInterval, std::move(callOnUpdate), firstCall);
}

int RepeatCall(const Tracked* obj, float interval, int callCount, Action call, bool firstCall) {
    if (firstCall) {
        call();
        // The call just made uses up one of the count: 3 leaves 2 for the tween, and 1 leaves
        // none, so no tween is made. A negative count is passed on unchanged.
        if (callCount > 0) --callCount;
    }
    if (callCount == 0) return Tweens::None;
    return Tweens::DelayedCall(interval, std::move(call)).Repeat(callCount).BindTo(obj).Id();
}

RoutineManager::TaskId WaitForFrameCall(int frameCount, Action call) {
    if (!call) return RoutineManager::NoTask;
    return RoutineManager::Singleton().AddRoutine(WaitForNextFrameCallHolder::Do(frameCount, std::move(call)));
}

RoutineManager::TaskId WaitForNextFrameCall(Action call) { return WaitForFrameCall(1, std::move(call)); }

void CancelWaitForNextFrameCall(RoutineManager::TaskId id) { RoutineManager::Singleton().RemoveRoutine(id); }

int DelayDestory(float time, SceneObject* obj, bool isCache) {
    if (!obj) return Tweens::None;
    const auto handBack = [object = Ref(obj), isCache] { ResHelper::DestroySceneObjectNoRef(object, isCache); };
    return Tweens::DelayedCall(time, {obj, handBack}).Id();
}

int Value(float from, float to, float time, float timeInterval, FloatAction callOnUpdate, Action CompCallBack) {
    constexpr float atTheEnd = 0.0001f;
    // The change in value that `timeInterval` stands for: 0 to 100 in 10 s with an interval of 0.5
    // s gives 5. A time of 0 or less would make the division meaningless and gives 0, which lets
    // every update through.
    const float valueInterval = time > 0 ? std::abs((to - from) * timeInterval / time) : 0;
    auto report = [=, lastValue = std::optional<float>()](float value) mutable {
        // `lastValue` is empty until the first report, so that one passes. Being close to `to`
        // also passes: with a step of 5 and 98 reported last, 100 is still reported.
        if (lastValue && std::abs(value - *lastValue) < valueInterval && std::abs(value - to) > atTheEnd) return;
        lastValue = value;
        callOnUpdate(value);
    };
    return Tweens::Value(from, to, time, {callOnUpdate.GetOwner(), report}).OnComplete(std::move(CompCallBack)).Id();
}

int ValueV3(Vec3 from, Vec3 to, float time, float timeInterval, Delegate<void(Vec3)> callOnUpdate,
            Action CompCallBack) {
    // The interval is applied to the share from 0 to 1, so the spacing of the reports does not
    // depend on how far apart the two vectors are.
    const auto report = [=](float share) { callOnUpdate(Lerp(from, to, share)); };
    return Value(0, 1, time, timeInterval, {callOnUpdate.GetOwner(), report}, std::move(CompCallBack));
}

int MoveBody(SceneObject* ts, float time, FloatAction onUpdate, Delegate<bool()> cancleAction, Action onCmp,
             Ease ease) {
    const auto step = [=, body = Ref(ts)](float value) {
        // The body is tested first, so `cancleAction` is not asked about one that is gone. An
        // early end calls `onCmp` here, a full run through `OnComplete`.
        if (body && !cancleAction()) return onUpdate(value);
        Tweens::CancelCurrent();
        onCmp();
    };
    // The step has no owner of its own: `onCmp` is due even when the body goes, and `onUpdate`'s owner with it.
    return Tweens::Value(0, 1, time, {NoOwner, step}).WithEase(ease).OnComplete(onCmp).Id();
}

}  // namespace TweenExt
