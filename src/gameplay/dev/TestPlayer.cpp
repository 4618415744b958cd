/*
 * Lets drags walk a BodyMove through a joystick: each updated drag goes to the joystick first, and
 * its `curDelta` then becomes the direction for Move.
 */
#include "gameplay/dev/TestPlayer.h"

#include "engine/scene/Scene.h"
#include "gameplay/input/InputManager.h"
#include "gameplay/input/Joystick.h"

using namespace engine;

void TestPlayer::Describe(Fields& fields) {
    BodyMove::Describe(fields);
    fields("joy", joy);
}

void TestPlayer::OnStart() {
    constexpr float stickRadius = 200;
    InputManager::Singleton().RegisterSceneDragHandle({this, &TestPlayer::OnDrag});
    // This override replaces BodyMove's OnStart, so it has to find the components itself.
    InitComp();
    if (!joy) joy = Scene::Find<Joystick>();
    if (!joy) return;
    joy->Object().SetActive(true);
    joy->SetRadius(stickRadius);
}

void TestPlayer::OnDrag(const DragGesture& gesture) {
    if (gesture.phase != GesturePhase::Updated || !joy) return;
    joy->UpdatePos(gesture.startPosition, gesture.position);
    Move(joy->curDelta);
}
