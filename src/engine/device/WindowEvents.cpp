/*
 * Sorts SDL's events by type and passes them on: size to the screen, focus and pause to the
 * engine, and touches, mouse, keys and text to the input. Pointer positions go through
 * `Screen::FromWindowPoint` first. Nothing is kept between events, and other kinds are dropped.
 */
#include "engine/device/WindowEvents.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace engine::Window {
namespace {

void DeliverChange(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetWindowSize(event.data1, event.data2); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SetFocus(false); break;
    }
}

void DeliverFinger(const SDL_TouchFingerEvent& event) {
    const auto finger = static_cast<int>(event.fingerId & 0xffff);
    // SDL gives a touch as a fraction of the window, unlike the mouse, so it is scaled first: 0.5
    // across a window 800 wide becomes 400.
    const Vec2 position = Screen::FromWindowPoint(Vec2{event.x, event.y} * Screen::WindowSize());
    if (event.type == SDL_FINGERDOWN) Input::FeedFingerDown(finger, position);
    if (event.type == SDL_FINGERMOTION) Input::FeedFingerMove(finger, position);
    if (event.type == SDL_FINGERUP) Input::FeedFingerUp(finger);
}

void DeliverButton(const SDL_MouseButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    // The position goes first, so that the button changes where the click happened, even if no
    // motion event came before.
    Input::FeedMouseMove(Screen::FromWindowPoint(Vec2(event.x, event.y)));
    if (event.button == SDL_BUTTON_LEFT) Input::FeedMouseButton(0, isDown);
    if (event.button == SDL_BUTTON_RIGHT) Input::FeedMouseButton(1, isDown);
    if (event.button == SDL_BUTTON_MIDDLE) Input::FeedMouseButton(2, isDown);
}

void DeliverKey(const SDL_KeyboardEvent& event) {
    const int place = event.keysym.scancode;
    // SDL sends no text event for backspace. Standing before the repeat check, this also lets a
    // held key go on deleting.
    if (place == SDL_SCANCODE_BACKSPACE && event.state == SDL_PRESSED) Input::FeedText({&Input::Backspace, 1});
    // The scancode is cast as it is, so the values of `Key` must equal SDL's scancodes.
    if (!event.repeat && place < KeyCount) Input::FeedKey(static_cast<Key>(place), event.state == SDL_PRESSED);
}

}  // namespace

void Deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: DeliverChange(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: Engine::SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Engine::SetPaused(false); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: DeliverFinger(event.tfinger); break;
        case SDL_MOUSEMOTION:
            Input::FeedMouseMove(Screen::FromWindowPoint(Vec2(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: DeliverButton(event.button); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: DeliverKey(event.key); break;
    }
}

}  // namespace engine::Window
