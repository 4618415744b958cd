/*
 * Passes recogniser gestures on to the registered handlers. Taps, long presses and finger-downs
 * are dropped while the UI is touched, a drag is judged once at its start, and pinches go through
 * unchecked. `isPinch` holds back drag steps, and `sceneFingers` links a finger's start on the
 * scene to its lift.
 */
#include "gameplay/input/InputManager.h"

#include "engine/input/DragRecogniser.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/LongPressRecogniser.h"
#include "engine/input/PinchRecogniser.h"
#include "engine/input/TapRecogniser.h"
#include "engine/scene/Scene.h"
#include "framework/core/RoutineManager.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

namespace {

/// The fingers of a pinch never lift together, and the last one is not to steer.
constexpr float DragPauseAfterPinch = 0.15f;

template <class Kind, class Method>
void Subscribe(InputManager* hub, Method route) {
    // A kind that the scene lacks is skipped silently.
    if (Kind* recogniser = Scene::Find<Kind>()) recogniser->onGesture.Add({hub, route});
}

}  // namespace

void InputManager::Init() {
    if (isInit) return;
    isInit = true;
    // Comes before the subscriptions, which search the scene for the recognisers.
    ResHelper::InstantiateResourcesModel("Prefab/Gestures");
    Gestures::SetGlobalFilter({this, &InputManager::GlobalTouchFilter});
    Subscribe<DragRecogniser>(this, &InputManager::OnDrag);
    Subscribe<PinchRecogniser>(this, &InputManager::OnPinch);
    Subscribe<TapRecogniser>(this, &InputManager::OnTap);
    Subscribe<LongPressRecogniser>(this, &InputManager::OnLongPress);
    Subscribe<FingerUpDetector>(this, &InputManager::OnFingerUp);
    Subscribe<FingerDownDetector>(this, &InputManager::OnFingerDown);
}

// Without a filter there is no answer to return, so the touch passes.
bool InputManager::GlobalTouchFilter(int, Vec2) const { return golalFilter.IsEmpty() || golalFilter(); }

void InputManager::OnDrag(const DragGesture& gesture) {
    if (gesture.phase == GesturePhase::Started) {
        // Asked only here, so a drag begun on the scene goes on when it slides over the UI.
        isDrap = !IsTouchUI();
        if (isDrap) sceneFingers.insert(gesture.finger);
    }
    if (!isDrap) return;
    if (gesture.phase == GesturePhase::Ended) {
        // Sent even during a pinch, so handlers aren't left in mid-drag.
        drapEndEvt();
        isDrap = false;
    } else if (!isPinch) {
        drapEvt(gesture);
    }
}

void InputManager::OnPinch(const PinchGesture& gesture) {
    if (gesture.phase == GesturePhase::Ended) {
        RoutineManager::Singleton().DelayedCall(DragPauseAfterPinch, {this, &InputManager::setPinchFalse});
        return;
    }
    isPinch = true;
    pinchEvt(gesture);
}

void InputManager::OnTap(const TapGesture& gesture) {
    if (!IsTouchUI()) tapEvt(gesture);
}

void InputManager::OnLongPress(const LongPressGesture& gesture) {
    if (!IsTouchUI()) longPressEvt(gesture);
}

void InputManager::OnFingerDown(const FingerEvent& event) {
    if (IsTouchUI()) return;
    sceneFingers.insert(event.finger);
    fingerDownEvt(event);
}

void InputManager::OnFingerUp(const FingerEvent& event) {
    const bool wasOnScene = sceneFingers.erase(event.finger) > 0;
    // A finger that went down on the scene is reported even when it lifts over a button.
    if (wasOnScene || !IsTouchUI()) fingerUpEvt(event);
}
