/*
 * Plays rumbles on the first haptic device that SDL lists; until `OpenDevice` has found one, or
 * while disabled, a tick does nothing.
 */
#include "engine/device/Haptics.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Math.h"

namespace engine::Haptics {
namespace {

bool isEnabled = true;
SDL_Haptic* device = nullptr;

}  // namespace

void OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    device = SDL_HapticOpen(0);
    // A device that cannot rumble is closed and forgotten, so that `device` is either null or
    // ready to play.
    if (device && SDL_HapticRumbleInit(device) != 0) SDL_HapticClose(std::exchange(device, nullptr));
}

void SetEnabled(bool enabled) { isEnabled = enabled; }
bool IsEnabled() { return isEnabled; }

void Transient(float intensity, int milliseconds) {
    if (!isEnabled || !device) return;
    SDL_HapticRumblePlay(device, Clamp01(intensity), static_cast<Uint32>(milliseconds));
}

}  // namespace engine::Haptics
