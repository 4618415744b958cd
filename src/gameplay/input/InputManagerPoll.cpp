/*
 * Polls the engine's input state and passes it on to the manager's subscribers, all within one
 * call of HandleInput. Held mouse buttons are reported first, then presses and releases, then the
 * pinch zoom, and keys last. Handlers run inside that call, so a slow one holds up those after it.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "gameplay/input/InputManager.h"

using namespace engine;

namespace {

constexpr float MouseAxisPerPixel = 0.1f;
constexpr float PixelsPerZoom = 100;
constexpr float FastestZoom = 0.3f;

void Report(const Multicast<void(int, Vec2)>& handlers, bool (*isDue)(int button)) {
    for (int button = 0; button < Input::MouseButtonCount; ++button)
        if (isDue(button)) handlers(button, Input::MousePosition());
}

// With no subscriber the walk over all key codes is skipped.
void Report(const Multicast<void(Key)>& handlers, bool (*isDue)(Key)) {
    if (handlers.IsEmpty()) return;
    for (int code = 0; code < KeyCount; ++code)
        if (const auto key = static_cast<Key>(code); isDue(key)) handlers(key);
}

}  // namespace

void InputManager::HandleInput(float deltaTime) {
    if (!isInit) return;
    PollMouse(deltaTime);
    Report(onMouseDown, Input::WasMousePressed);
    Report(onMouseUp, Input::WasMouseReleased);
    PollZoom(deltaTime);
    Report(onKeyDown, Input::WasKeyPressed);
    Report(onKey, Input::IsKeyHeld);
}

void InputManager::PollMouse(float deltaTime) {
    // A mouse move of 30 pixels gives an axis value of 3. It is read once, so all buttons held in
    // this call get the same axes.
    const Vec2 axes = Input::MouseDelta() * MouseAxisPerPixel;
    for (int button = 0; button < Input::MouseButtonCount; ++button)
        if (Input::IsMouseHeld(button)) onMouse(button, Input::MousePosition(), axes.x, axes.y, deltaTime);
}

void InputManager::PollZoom(float deltaTime) {
    if (onZoom.IsEmpty()) return;
    const auto touches = Input::Touches();
    if (touches.size() != 2) {
        oldDistance = 0;
    } else if (std::ranges::count(touches, TouchPhase::Moved, &Touch::phase) > 0) {
        const float newDistance = Distance(touches[0].position, touches[1].position);
        // Fingers that go from 200 to 220 pixels apart give 20 / 100 = 0.2. From 200 to 250 would
        // give 0.5 and is cut to 0.3.
        scrollValue = Clamp((newDistance - oldDistance) / PixelsPerZoom, -FastestZoom, FastestZoom);
        oldDistance = newDistance;
    }
    onZoom(scrollValue, deltaTime);
}

// Lets a caller play a press of button 0 at a position of its choice, through the same handlers as
// a real one.
void InputManager::SendMouseDown(Vec2 position) const {
    if (onMouseDown.IsEmpty())
        Log::Error("onMouseDown is null");
    else
        onMouseDown(0, position);
}
