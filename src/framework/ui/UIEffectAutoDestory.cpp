/*
 * Adds up frame time since the last enabling and, once `lifeTime` is reached, gives the object
 * back.
 */
#include "framework/ui/UIEffectAutoDestory.h"

#include "engine/core/Clock.h"
#include "framework/resources/ResHelper.h"

void UIEffectAutoDestory::OnFrame() {
    delay += engine::Clock::Delta();
    if (delay < lifeTime) return;
    ResHelper::DestroySceneObjectNoRef(&Object(), cache);
    // The callback is moved out before it runs, so it may set a new one.
    std::exchange(cmp, {})();
}
