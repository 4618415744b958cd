/*
 * Sets up gesture recognition on its object at start, leaving alone what is already there.
 */
#include "gameplay/input/FingerCtr.h"

#include "engine/input/DragRecogniser.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/LongPressRecogniser.h"
#include "engine/input/TapRecogniser.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

/// The new recogniser; nothing when the object has one already.
template <class Kind>
Kind* AddIfMissing(SceneObject& object) {
    // Null for an existing recogniser makes the callers skip their settings, so one placed on the
    // object beforehand keeps its own values.
    return object.Get<Kind>() ? nullptr : &object.Add<Kind>();
}

}  // namespace

void FingerCtr::OnStart() {
    // The latest one to start becomes the singleton.
    instance = this;
    InitFinger();
}

void FingerCtr::InitFinger() {
    if (auto* drag = AddIfMissing<DragRecogniser>(Object())) {
        drag->moveTolerance = 0.025f;
        drag->isExclusive = true;
    }
    AddIfMissing<FingerUpDetector>(Object());
    AddIfMissing<FingerDownDetector>(Object());
    if (auto* longPress = AddIfMissing<LongPressRecogniser>(Object())) longPress->duration = 0.2f;
    if (auto* tap = AddIfMissing<TapRecogniser>(Object())) {
        tap->moveTolerance = 0.1f;
        tap->isExclusive = true;
    }
    // A static function, so the filter doesn't depend on this component staying alive.
    Gestures::SetGlobalFilter(&FingerCtr::GlobalTouchFilter);
}
