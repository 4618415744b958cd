#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/SingletonTemplate.h"

namespace engine {
class AudioSource;
}

/// Plays the sounds under "Audio/" on pooled sources. Silent while the player has the sound switched off.
class AudioHelper : public SingletonTemplate<AudioHelper> {
public:
    /// The sound is cut off after `time` seconds.
    void Play(const std::string& name, float pitch = 1, float time = 1);
    void PlayBGM(const std::string& name);
    void StopBGM();

    /// A parked or new source, switched on; nothing when there is no such sound.
    engine::AudioSource* GetAudioSource(const std::string& name);
    void PutAudioSource(const std::string& name, engine::AudioSource& source);

private:
    std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>> cache;
    engine::Ref<engine::AudioSource> bgm;
};
