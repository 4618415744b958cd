#pragma once

union SDL_Event;

namespace engine::Window {

/// Hands one of the system's events to the part of the engine that it concerns.
void Deliver(const SDL_Event& event);

}  // namespace engine::Window
