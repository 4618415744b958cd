#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Assets.h"

namespace engine {

/// A sound field. A sound that is missing or cannot be read plays as silence: that is said once, and takes down
/// nothing else that the template or clip set holds.
void ReadValue(const Fields&, const Json& json, Asset<AudioClip>& clip);

}  // namespace engine

/// The listener: mixes all sounds, without position, into one device. Until a device is open, all plays in silence.
namespace engine::Audio {

inline constexpr int LoopbackRate = 44100;

/// Opens the machine's sound device. False when there is none.
bool OpenDevice();
/// Opens a device that mixes only when `Render` asks.
bool OpenLoopback();
/// The next `seconds` of the loopback device's mix: one channel at `LoopbackRate`.
std::vector<std::int16_t> Render(float seconds);
void Close();

/// 0..1.
void SetMasterVolume(float volume);
float MasterVolume();
/// Holds every sound where it is, while the game stands still.
void SetPaused(bool isPaused);

struct Playback {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

/// Starts a sound and gives its id; 0 when nothing will be heard. With too many at once, the oldest gives way.
int Play(const Asset<AudioClip>& clip, Playback playback = {});
/// Both are safe for a sound that has ended, and for 0.
void Adjust(int sound, Playback playback);
void Stop(int sound);

}  // namespace engine::Audio
