/*
 * Adds up frame time since the object was last enabled, then removes the object and runs the
 * stored action.
 */
#include "gameplay/actors/EffectAutoDestory.h"

#include "engine/core/Clock.h"
#include "framework/resources/ResHelper.h"

void EffectAutoDestory::OnFrame() {
    delay += engine::Clock::Delta();
    if (delay < lifeTime) return;
    ResHelper::DestroySceneObjectNoRef(&Object(), cache);
    // Emptied before the call, so an action set from inside it is kept for the next removal.
    std::exchange(cmp, {})();
}
