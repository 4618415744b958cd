#pragma once

#include "engine/ui/Object.h"
#include "framework/ui/TapAnim.h"

/// Show, hide and pop animations of UI objects. Times are seconds. A missing object is ignored.
/// The `Delay` ones give the id of their delayed call, or -1; those that show hide the object until then.
namespace UIAnimTool {

using engine::Ease;
using engine::ui::Object;

int DelayShow(Object* obj, float delay = 0.5f);
int DelayScaleShow(Object* obj, float delay = 0.5f, float fromScale = 0.1f, float scaleTime = 0.5f,
                   Ease ease = Ease::OutBack);
int DelayFadeShow(Object* obj, float delay = 0.5f, float fromAlpha = 0.1f, float time = 0.5f, Ease ease = Ease::Linear);
int DelayScaleFadeShow(Object* obj, float delay = 1, float fromScale = 0.1f, float scaleTime = 0.5f,
                       Ease scaleEase = Ease::OutBack, float fromAlpha = 0.1f, float fadeTime = 0.15f,
                       Ease fadeEase = Ease::Linear);
/// Once hidden, the object has its former scale and alpha again.
int DelayScaleFadeHide(Object* obj, float delay = 1, float toScale = 0.1f, float scaleTime = 0.3f,
                       Ease scaleEase = Ease::Linear, float toAlpha = 0, Ease fadeEase = Ease::Linear);

/// Scales to `min`, then to `max`, then to 1.
void DoRubberAnim(Object* obj, TapAnim anim = TapAnim::scale, float min = 0.95f, float time1 = 0.1f, float max = 1.05f,
                  float time2 = 0.1f, float time3 = 0.05f, engine::Action animCmp = {});
/// The second half of that: to `max`, then to 1.
void Rebound(Object& obj, float max, float time2, float time3, engine::Action animCmp = {});
void ScaleShow(Object* obj, float fromScale = 0.1f, float scaleTime = 0.5f, Ease ease = Ease::OutBack);

}  // namespace UIAnimTool
