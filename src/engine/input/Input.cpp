/*
 * Turns fed device events into one picture of fingers, mouse and keys that holds for a whole
 * frame. The Feed functions only queue; BeginFrame clears the last frame's changes, then applies
 * queued events in order. The first event that would hide another one of this frame stops it, and
 * waits with all those behind it for the next frame. What the query functions read changes only in
 * BeginFrame and CancelAll. The left mouse button goes through the queue as a finger, and button 0
 * is worked out from the touches afterwards.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Immortal.h"

namespace engine::Input {
namespace {

/// No touch screen numbers its fingers below 0.
constexpr int MouseFinger = -1;

struct Event {
    enum Kind { FingerDown, FingerMove, FingerUp, MouseMove, Button };

    Kind kind;
    int id = 0;  ///< A finger, or an index into `State::buttons`.
    Vec2 position{};
    bool isDown = false;
};

/// A mouse button or a key.
struct Button {
    bool isHeld = false;
    bool isChanged = false;  ///< In this frame.
};

struct State {
    std::vector<Event> fed;
    // The newest position fed, which may be ahead of `mouse`. A left press is queued with it,
    // since FeedMouseButton is given no position.
    Vec2 fedMouse{};
    std::string fedText;

    std::vector<Touch> touches;
    Vec2 mouse{};
    Vec2 lastMouse{};
    std::string typedText;
    std::array<Button, MouseButtonCount + KeyCount> buttons;
};

State& Now() { return Immortal<State>(); }

// Keys follow the mouse buttons in one array: `Key::A`, which is 4, is at index 7.
int IndexOf(Key key) { return MouseButtonCount + static_cast<int>(key); }
bool IsMouseButton(int button) { return button >= 0 && button < MouseButtonCount; }
Button MouseButton(int button) { return IsMouseButton(button) ? Now().buttons[button] : Button(); }

// Each of these gives false when its event would hide one of this frame, and so has to wait for the next.

bool SetButton(int index, bool isDown) {
    Button& button = Now().buttons[index];
    if (button.isHeld == isDown) return true;
    // A press and a release fed together thus show as held in this frame and as released in the
    // next.
    if (button.isChanged) return false;
    button = {isDown, true};
    return true;
}

// Moves within one frame add up: from x 10, moves to 14 and then 19 leave a delta of 9.
bool ApplyToFinger(const Event& event) {
    auto& touches = Now().touches;
    const auto touch = std::ranges::find(touches, event.id, &Touch::finger);
    if (touch == touches.end()) {
        // A move or lift of an unknown finger is used up without effect. Mouse moves rely on this
        // while the left button is up, as each is also fed as a finger move.
        if (event.kind == Event::FingerDown) touches.push_back({event.id, TouchPhase::Began, event.position});
    } else if (!touch->IsDown()) {
        // A new press by a finger that ended in this frame waits, so that the end can still be
        // seen.
        return event.kind != Event::FingerDown;
    } else if (touch->phase == TouchPhase::Began) {
        // Even a move has to wait here, or it would overwrite `Began` before anyone has read it.
        return false;
    } else if (event.kind == Event::FingerUp) {
        touch->phase = TouchPhase::Ended;
    } else if (event.position != touch->position) {
        *touch = {event.id, TouchPhase::Moved, event.position, touch->delta + event.position - touch->position};
    }
    return true;
}

bool Apply(const Event& event) {
    if (event.kind == Event::Button) return SetButton(event.id, event.isDown);
    if (event.kind != Event::MouseMove) return ApplyToFinger(event);
    Now().mouse = event.position;
    return true;
}

void ForgetLastFrame() {
    State& now = Now();
    std::erase_if(now.touches, [](const Touch& touch) { return !touch.IsDown(); });
    for (Touch& touch : now.touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    for (Button& button : now.buttons) button.isChanged = false;
    now.lastMouse = now.mouse;
}

}  // namespace

std::span<const Touch> Touches() { return Now().touches; }

Vec2 MousePosition() { return Now().mouse; }
Vec2 MouseDelta() { return Now().mouse - Now().lastMouse; }
bool IsMouseHeld(int button) { return MouseButton(button).isHeld; }
bool WasMousePressed(int button) { return MouseButton(button).isChanged && IsMouseHeld(button); }
bool WasMouseReleased(int button) { return MouseButton(button).isChanged && !IsMouseHeld(button); }

bool IsKeyHeld(Key key) { return Now().buttons[IndexOf(key)].isHeld; }
bool WasKeyPressed(Key key) { return Now().buttons[IndexOf(key)].isChanged && IsKeyHeld(key); }
std::string_view TypedText() { return Now().typedText; }

void FeedFingerDown(int finger, Vec2 position) { Now().fed.push_back({Event::FingerDown, finger, position}); }
void FeedFingerMove(int finger, Vec2 position) { Now().fed.push_back({Event::FingerMove, finger, position}); }
void FeedFingerUp(int finger) { Now().fed.push_back({Event::FingerUp, finger}); }

void FeedMouseMove(Vec2 position) {
    Now().fedMouse = position;
    Now().fed.push_back({Event::MouseMove, 0, position});
    FeedFingerMove(MouseFinger, position);
}

void FeedMouseButton(int button, bool isDown) {
    if (button == 0)
        Now().fed.push_back({isDown ? Event::FingerDown : Event::FingerUp, MouseFinger, Now().fedMouse});
    else if (IsMouseButton(button))
        Now().fed.push_back({.kind = Event::Button, .id = button, .isDown = isDown});
}

void FeedKey(Key key, bool isDown) {
    Now().fed.push_back({.kind = Event::Button, .id = IndexOf(key), .isDown = isDown});
}

void FeedText(std::string_view text) { Now().fedText += text; }

void BeginFrame() {
    State& now = Now();
    ForgetLastFrame();
    // Text does not wait in the queue, so it may show before key events that were fed earlier.
    now.typedText = std::exchange(now.fedText, {});
    auto waiting = now.fed.begin();
    while (waiting != now.fed.end() && Apply(*waiting)) ++waiting;
    now.fed.erase(now.fed.begin(), waiting);

    if (!now.touches.empty()) now.mouse = now.touches.front().position;
    // Nothing in the queue writes button 0, and its change mark was cleared above, so this cannot
    // be refused. It stays held until the last finger lifts.
    SetButton(0, std::ranges::any_of(now.touches, &Touch::IsDown));
}

void CancelAll() {
    State& now = Now();
    // Drops the touches that had already ended, so that they are not reported again as cancelled.
    ForgetLastFrame();
    now.fed.clear();
    for (Touch& touch : now.touches) touch.phase = TouchPhase::Cancelled;
    // Only what was held counts as changed, and so reads as released until the next BeginFrame.
    for (Button& button : now.buttons) button = {false, button.isHeld};
}

}  // namespace engine::Input
