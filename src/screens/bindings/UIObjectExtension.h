#pragma once

#include "engine/ui/Object.h"
#include "framework/ui/TapAnim.h"

/// Gives a UI object its one click handler, and a press animation: down to the scale `min` in `time1` seconds, and on
/// release up to `max` in `time2` and back to 1. The defaults are what every screen uses. A missing object is ignored.
namespace UIObjectExtension {

using engine::Action;
using engine::ui::Object;

void Set(Object* obj, Action onClick, TapAnim anim = TapAnim::scale, float min = 0.95f, float time1 = 0.1f,
         float max = 1.05f, float time2 = 0.1f);
/// `onComplete` runs when the release animation ends.
void Set(Object* obj, Action onClick, Action onComplete, TapAnim anim, float min, float time1, float max, float time2);
/// For a handler that wants the event.
void Set(Object* obj, engine::ui::Handlers::Handler onClick, TapAnim anim, float min, float time1, float max,
         float time2);

void AddAnim(Object* obj, TapAnim anim, float min, float time1, float max, float time2, Action onComplete = {});

}  // namespace UIObjectExtension
