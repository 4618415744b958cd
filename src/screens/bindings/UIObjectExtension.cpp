/*
 * Stores the click handler and then leaves the press animation to `AddAnim`, which puts one tween
 * on the beginning of a touch and another on its end. The overloads differ in the kind of handler
 * and in whether something runs after the release.
 */
#include "screens/bindings/UIObjectExtension.h"

#include "framework/ui/UIAnimTool.h"

using namespace engine;

namespace UIObjectExtension {

void Set(Object* obj, Action onClick, TapAnim anim, float min, float time1, float max, float time2) {
    Set(obj, std::move(onClick), {}, anim, min, time1, max, time2);
}

void Set(Object* obj, Action onClick, Action onComplete, TapAnim anim, float min, float time1, float max, float time2) {
    if (obj) obj->SetOnClick(std::move(onClick));
    AddAnim(obj, anim, min, time1, max, time2, std::move(onComplete));
}

void Set(Object* obj, ui::Handlers::Handler onClick, TapAnim anim, float min, float time1, float max, float time2) {
    if (obj) obj->onClick.Set(std::move(onClick));
    AddAnim(obj, anim, min, time1, max, time2);
}

void AddAnim(Object* obj, TapAnim anim, float min, float time1, float max, float time2, Action onComplete) {
    // Without an animation `onComplete` is dropped too, since only the release tween runs it.
    if (!obj || anim == TapAnim::no) return;
    const auto press = [=, target = Ref(obj)](const ui::Event&) {
        // Stops a rebound that is still going, so that two tweens do not pull at the scale after
        // quick taps.
        target->CancelTweens();
        target->TweenScale(min, time1);
    };
    const auto release = [=, target = Ref(obj)](const ui::Event&) {
        target->CancelTweens();
        // The way back gets half the time of the way up: 0.05 seconds for a `time2` of 0.1.
        UIAnimTool::Rebound(*target, max, time2, time2 / 2, onComplete);
    };
    obj->onTouchBegin.Set({obj, press});
    obj->onTouchEnd.Set({obj, release});
}

}  // namespace UIObjectExtension
