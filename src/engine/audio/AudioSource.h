#pragma once

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip. Switching it or its object off ends the sound.
class AudioSource final : public Component {
public:
    Asset<AudioClip> clip;
    bool playOnEnable = false;

    void Describe(Fields& fields) override;

    /// From the beginning. Nothing without a clip, or while the component is not live.
    void Play();
    void Stop();
    /// Goes by the clock, so it is the same with and without a sound device.
    bool IsPlaying() const;

    float Volume() const { return playback.volume; }
    float Pitch() const { return playback.pitch; }
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void SetLoop(bool loop);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Change(Audio::Playback changed);
    double ClipTimeLeft() const;

    Audio::Playback playback;
    int sound = 0;
    bool isSounding = false;
    double changedAt = 0;         ///< Real time of the start, or of the last change since.
    double timeLeftAtChange = 0;  ///< Seconds of the clip.
};

}  // namespace engine
