/*
 * Starts tweens on UI objects, either at once or after a delay. The delayed shows go through
 * `HideThenShow`, which hides the object and leaves the waiting to `Delay`; the delayed hide uses
 * `Delay` directly. No state is kept here: what a later step needs travels in its lambda, with a
 * `Ref` to the object. The id returned belongs to the delayed call alone, not to the tweens it
 * starts.
 */
#include "framework/ui/UIAnimTool.h"

using namespace engine;

namespace UIAnimTool {
namespace {

/// Runs `step` on the object after `delay`, unless the object is gone by then.
template <class Step>
int Delay(Object* obj, float delay, Step step) {
    if (!obj) return Tweens::None;
    return Tweens::DelayedCall(delay, {obj, [target = Ref(obj), step] { step(*target); }}).Id();
}

template <class Step>
int HideThenShow(Object* obj, float delay, Step step) {
    // Hidden at once, not when the delay ends. Cancelling the delayed call therefore leaves the
    // object hidden until someone else shows it.
    if (obj) obj->SetVisible(false);
    return Delay(obj, delay, [step](Object& object) {
        object.SetVisible(true);
        step(object);
    });
}

void FadeIn(Object& obj, float fromAlpha, float time, Ease ease) {
    obj.SetAlpha(fromAlpha);
    obj.TweenAlpha(1, time).WithEase(ease);
}

}  // namespace

int DelayShow(Object* obj, float delay) {
    return HideThenShow(obj, delay, [](Object&) {});
}

int DelayScaleShow(Object* obj, float delay, float fromScale, float scaleTime, Ease ease) {
    return HideThenShow(obj, delay, [=](Object& object) { ScaleShow(&object, fromScale, scaleTime, ease); });
}

int DelayFadeShow(Object* obj, float delay, float fromAlpha, float time, Ease ease) {
    return HideThenShow(obj, delay, [=](Object& object) { FadeIn(object, fromAlpha, time, ease); });
}

int DelayScaleFadeShow(Object* obj, float delay, float fromScale, float scaleTime, Ease scaleEase, float fromAlpha,
                       float fadeTime, Ease fadeEase) {
    return HideThenShow(obj, delay, [=](Object& object) {
        ScaleShow(&object, fromScale, scaleTime, scaleEase);
        FadeIn(object, fromAlpha, fadeTime, fadeEase);
    });
}

int DelayScaleFadeHide(Object* obj, float delay, float toScale, float scaleTime, Ease scaleEase, float toAlpha,
                       Ease fadeEase) {
    return Delay(obj, delay, [=](Object& object) {
        // Scale and alpha are read when the delay has run out and before the tweens change them.
        // An object at scale 1 and alpha 0.8 shrinks and fades, is hidden, and then gets 1 and 0.8
        // back unseen.
        const auto hide = [target = Ref(object), scale = object.Scale(), alpha = object.Alpha()] {
            target->SetVisible(false);
            target->SetScale(scale);
            target->SetAlpha(alpha);
        };
        // The fade takes `scaleTime` too, so both tweens last equally long and the end of the
        // scaling can stand for the end of both.
        object.TweenAlpha(toAlpha, scaleTime).WithEase(fadeEase);
        object.TweenScale(toScale, scaleTime).WithEase(scaleEase).OnComplete({&object, hide});
    });
}

void DoRubberAnim(Object* obj, TapAnim, float min, float time1, float max, float time2, float time3, Action animCmp) {
    if (!obj) return;
    // Each stage starts the next on completion. With the defaults that is 0.1 s to 0.95, 0.1 s to
    // 1.05 and 0.05 s to 1, so `animCmp` runs after about 0.25 s.
    const auto rebound = [=, target = Ref(obj)] { Rebound(*target, max, time2, time3, animCmp); };
    obj->TweenScale(min, time1).OnComplete({obj, rebound});
}

void Rebound(Object& obj, float max, float time2, float time3, Action animCmp) {
    const auto settle = [=, target = Ref(obj)] { target->TweenScale(1, time3).OnComplete(animCmp); };
    obj.TweenScale(max, time2).OnComplete({&obj, settle});
}

void ScaleShow(Object* obj, float fromScale, float scaleTime, Ease ease) {
    if (!obj) return;
    obj->SetScale(fromScale);
    obj->TweenScale(1, scaleTime).WithEase(ease);
}

}  // namespace UIAnimTool
