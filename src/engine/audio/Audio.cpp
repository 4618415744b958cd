/*
 * Plays clips through OpenAL on a fixed set of voices. Play uploads a clip on first use, picks a
 * voice and stamps it with a rising id; Adjust and Stop look the voice up by that id. The mixer
 * lives from Open to Close, and while its device is null, calls that would reach OpenAL do
 * nothing. The master volume and the id counter outlive the device.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>

#include "engine/core/Immortal.h"

namespace engine::Audio {
namespace {

constexpr int VoiceCount = 32;
/// A crowd that falls at once would otherwise be one deafening sound, and take every voice.
constexpr int MostVoicesPerClip = 4;

struct Voice {
    ALuint source = 0;
    int sound = 0;  ///< The last one that it was given.
    ALuint buffer = 0;

    ALint State() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        return state;
    }
    // A paused voice counts as busy, or a sound started during a pause could take it.
    bool IsBusy() const { return State() == AL_PLAYING || State() == AL_PAUSED; }
};

/// A clip as the device holds it.
struct Upload {
    Asset<AudioClip> clip;
    ALuint buffer = 0;
};

struct Mixer {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
    std::array<Voice, VoiceCount> voices;
    std::vector<Upload> uploads;
};

float masterVolume = 1;
// Not reset by Close, so an id from an earlier device doesn't match a sound on the next one.
int lastSound = 0;

Mixer& TheMixer() { return Immortal<Mixer>(); }

bool Open(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        return false;
    }
    // OpenAL calls act on the current context, so this comes before the sources are made.
    alcMakeContextCurrent(context);
    Mixer& mixer = TheMixer() = {device, context};
    for (Voice& voice : mixer.voices) alGenSources(1, &voice.source);
    // The gain belongs to the new context, so a volume set earlier is applied again.
    SetMasterVolume(masterVolume);
    return true;
}

/// On a machine without sound, each of the system's sound libraries complains on the terminal as it is tried.
ALCdevice* FindDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // This redirects the whole process: what another thread writes to stderr in the meantime is
    // lost as well.
    if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

ALuint BufferOf(const Asset<AudioClip>& clip) {
    auto& uploads = TheMixer().uploads;
    if (const auto known = std::ranges::find(uploads, clip, &Upload::clip); known != uploads.end())
        return known->buffer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto size = static_cast<ALsizei>(clip->samples.size() * sizeof(std::int16_t));
    alBufferData(buffer, AL_FORMAT_MONO16, clip->samples.data(), size, clip->sampleRate);
    uploads.push_back({clip, buffer});
    return buffer;
}

/// The oldest voice of the same clip when that has its share already; else an idle one; else the oldest.
Voice& VoiceFor(ALuint buffer) {
    auto& voices = TheMixer().voices;
    // Ids rise, so the oldest come first and unused voices, with 0, before them. Sorting moves the
    // voices about: don't keep a pointer or reference to one across a call of Play.
    std::ranges::sort(voices, {}, &Voice::sound);
    const auto isSame = [buffer](const Voice& voice) { return voice.buffer == buffer && voice.IsBusy(); };
    // A fifth sound of a clip cuts off the first of the four that are still busy.
    if (std::ranges::count_if(voices, isSame) >= MostVoicesPerClip) return *std::ranges::find_if(voices, isSame);
    const auto idle = std::ranges::find_if_not(voices, &Voice::IsBusy);
    return idle != voices.end() ? *idle : voices.front();
}

Voice* Find(int sound) {
    auto& voices = TheMixer().voices;
    const auto voice = std::ranges::find(voices, sound, &Voice::sound);
    // Voices that were never used carry 0, so 0 must not match. Once a voice is given away, its
    // old id is no longer found.
    return sound != 0 && voice != voices.end() ? &*voice : nullptr;
}

}  // namespace

bool OpenDevice() {
    Close();
    if (Open(FindDeviceQuietly(), nullptr)) return true;
    Log::Info("There is no sound device; playing in silence");
    return false;
}

bool OpenLoopback() {
    Close();
    // Three pairs fill six places; the seventh is left at 0, which ends the list for OpenAL.
    static constexpr std::array<ALCint, 7> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                  ALC_SHORT_SOFT,           ALC_FREQUENCY, LoopbackRate};
    const bool isOpen = Open(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
    // Set after Open, which replaces the whole mixer.
    return TheMixer().isLoopback = isOpen;
}

std::vector<std::int16_t> Render(float seconds) {
    // Starts out as zeros, so without a loopback device the result is silence of the full length.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * LoopbackRate));
    if (TheMixer().isLoopback)
        alcRenderSamplesSOFT(TheMixer().device, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Close() {
    Mixer& mixer = TheMixer();
    if (!mixer.device) return;
    // Sources go before buffers, since OpenAL won't delete a buffer that a source still holds. The
    // context goes before its device.
    for (const Voice& voice : mixer.voices) alDeleteSources(1, &voice.source);
    for (const Upload& upload : mixer.uploads) alDeleteBuffers(1, &upload.buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(mixer.context);
    alcCloseDevice(mixer.device);
    mixer = {};
}

void SetMasterVolume(float volume) {
    masterVolume = Clamp01(volume);
    if (TheMixer().device) alListenerf(AL_GAIN, masterVolume);
}

float MasterVolume() { return masterVolume; }

void SetPaused(bool isPaused) {
    if (!TheMixer().device) return;
    // Only paused voices are resumed; playing a stopped one would start its sound over.
    for (const Voice& voice : TheMixer().voices) {
        if (isPaused)
            alSourcePause(voice.source);
        else if (voice.State() == AL_PAUSED)
            alSourcePlay(voice.source);
    }
}

int Play(const Asset<AudioClip>& clip, Playback playback) {
    if (!clip || !TheMixer().device) return 0;
    const ALuint buffer = BufferOf(clip);
    Voice& voice = VoiceFor(buffer);
    voice.sound = ++lastSound;
    voice.buffer = buffer;
    // OpenAL refuses a new buffer on a source that is playing or paused.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    // Finds the voice by its id, which must be set by now.
    Adjust(voice.sound, playback);
    alSourcePlay(voice.source);
    return voice.sound;
}

void Adjust(int sound, Playback playback) {
    const Voice* voice = Find(sound);
    if (!voice) return;
    alSourcef(voice->source, AL_GAIN, playback.volume);
    alSourcef(voice->source, AL_PITCH, playback.pitch);
    alSourcei(voice->source, AL_LOOPING, playback.loop);
}

void Stop(int sound) {
    if (const Voice* voice = Find(sound)) alSourceStop(voice->source);
}

}  // namespace engine::Audio
