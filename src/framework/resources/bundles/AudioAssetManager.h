#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/resources/bundles/AudioAsset.h"

/// Plays sounds and one music track from sound bundles. Its switches and volumes are preferences.
class AudioAssetManager : public AssetManagerOf<AudioAsset, AudioAssetManager> {
public:
    using PlayId = std::int64_t;
    static constexpr PlayId NotPlaying = -1;

    AudioAssetManager() { init(); }

    /// A looping sound ends only through `RemoveSound`.
    PlayId PlaySound(const std::string& name, bool loop);
    void RemoveSound(PlayId id);
    /// Removes the sound if it has ended, and otherwise looks again after `delayTime` seconds.
    void autoRemove(PlayId id, float delayTime);

    void PlayBGM(const std::string& name);
    /// Gives the name of the last music.
    const std::string& StopBGM();

    void SetBGMVolume(float volume) { mBgAudioSource->SetVolume(volume); }
    /// Of the idle sources only.
    void SetSoundVolume(float volume);
    static bool MusicFlag();
    void SetMusicFlag(bool isOn);
    static bool SoundFlag();
    static void SetSoundFlag(bool isOn);

    /// Destroys the sources, and ends the sounds that play, with the references they hold.
    void Destroy();

    /// An inactive source.
    engine::AudioSource& getFromPool();
    void addToPool(engine::AudioSource& source);

private:
    struct AudioGObjAssetPair {
        engine::Ref<engine::AudioSource> audioObj;
        engine::Ref<AudioAsset> asset;
    };

    /// Makes the holder object with the music source.
    void init();
    /// Nothing when the bundle is missing or holds no clip.
    AudioAsset* LoadClip(const std::string& name);
    void LookAgainAfter(PlayId id, float seconds);

    engine::Ref<engine::AudioSource> mBgAudioSource;  ///< Its object is the parent of all the other sources.
    engine::Ref<AudioAsset> mBgAudioAsset;
    std::string mOldBgmName;
    std::vector<engine::Ref<engine::AudioSource>> mPool;
    std::map<PlayId, AudioGObjAssetPair> mPlayingIds;
};
