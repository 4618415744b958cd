/*
 * Plays short sounds on pooled audio sources and music on one source of its own. `PlaySound` takes
 * an asset reference and files the source under a play id; a timer chain or a call to
 * `RemoveSound` ends that entry, gives back the reference and returns the source to the pool.
 * `init` must run before music or a first sound is played, because new sources are hung under the
 * music source's object.
 */
#include "framework/resources/bundles/AudioAssetManager.h"

#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/core/IdAssginer.h"

using namespace engine;

namespace {

// Limits only the sources waiting for reuse, not how many sounds can play at once.
constexpr std::size_t MaxIdleSources = 12;
// Seconds between looks at a sound that outlasts its clip's length.
constexpr float EndCheckInterval = 0.2f;

// The switches are stored as 0 for on.
constexpr std::string_view MusicFlagKey = "MusicFlag";
constexpr std::string_view SoundFlagKey = "SoundFlag";

// Volumes are stored as whole percentages: 70 gives 0.7, and an unset key gives full volume.
float StoredVolume(std::string_view key) { return static_cast<float>(Preferences::GetInt(key, 100)) / 100; }

}  // namespace

void AudioAssetManager::init() {
    SceneObject& holder = Scene::Create("_audioHolder");
    holder.survivesSceneChange = true;
    mBgAudioSource = holder.Add<AudioSource>();
    mBgAudioSource->SetLoop(true);
    mBgAudioSource->SetVolume(StoredVolume("MusicVolume"));
}

AudioAsset* AudioAssetManager::LoadClip(const std::string& name) {
    auto* asset = static_cast<AudioAsset*>(Load(name));
    // A bundle that loaded without a clip counts as a failure, so callers can use the clip
    // unchecked.
    return asset && asset->GetAsset() ? asset : nullptr;
}

AudioAssetManager::PlayId AudioAssetManager::PlaySound(const std::string& name, bool loop) {
    if (!SoundFlag()) return NotPlaying;
    if (name.empty()) {
        Log::Warning("某处的音效播放参数为空！");
        return NotPlaying;
    }
    AudioAsset* asset = LoadClip(name);
    if (!asset) return NotPlaying;

    AudioSource& source = getFromPool();
    // Sources come from `getFromPool` switched off, whether new or reused, and have to be on
    // before they play.
    source.Object().SetActive(true);
    source.SetLoop(loop);
    source.clip = asset->GetAsset();
    source.SetVolume(StoredVolume("AudioVolume"));
    source.Play();

    const PlayId id = IdAssginer::getId(IdAssginer::IdType::Audio);
    mPlayingIds[id] = {source, asset};
    // Held until `RemoveSound` or `Destroy`, so that a sweep of unreferenced assets does not
    // unload the clip while it plays.
    asset->AddRef();
    // A looping sound gets no timer and plays until it is removed by its id.
    if (!loop) LookAgainAfter(id, source.clip->Length());
    return id;
}

void AudioAssetManager::LookAgainAfter(PlayId id, float seconds) {
    RoutineManager::Singleton().DelayedCall(seconds, {this, [this, id] { autoRemove(id, EndCheckInterval); }});
}

void AudioAssetManager::autoRemove(PlayId id, float delayTime) {
    const auto playing = mPlayingIds.find(id);
    // The sound may have been removed by hand before its timer fired; the missing id then ends the
    // chain.
    if (playing == mPlayingIds.end()) return;
    // A clip of 3 seconds is first looked at after 3 seconds, then every 0.2 until it has stopped.
    if (playing->second.audioObj->IsPlaying())
        LookAgainAfter(id, delayTime);
    else
        RemoveSound(id);
}

void AudioAssetManager::RemoveSound(PlayId id) {
    // Taking the entry out first makes a second removal of the same id do nothing.
    const auto playing = mPlayingIds.extract(id);
    if (!playing) return;
    const auto& [source, asset] = playing.mapped();
    asset->RemoveRef();
    source->clip = nullptr;
    addToPool(*source);
}

void AudioAssetManager::PlayBGM(const std::string& name) {
    // The field is overwritten next, so the old track's reference has to be given back here. If
    // loading fails the field is null, and the next call has nothing to release.
    if (mBgAudioAsset) mBgAudioAsset->RemoveRef();
    mBgAudioAsset = LoadClip(name);
    if (!mBgAudioAsset) return;
    mBgAudioSource->clip = mBgAudioAsset->GetAsset();
    mBgAudioAsset->AddRef();
    mOldBgmName = name;
    // The clip is set even while music is off, so `SetMusicFlag` can start it later.
    if (MusicFlag()) mBgAudioSource->Play();
}

const std::string& AudioAssetManager::StopBGM() {
    // The clip and its reference are kept, so the music can be started again without loading.
    mBgAudioSource->Stop();
    return mOldBgmName;
}

void AudioAssetManager::SetSoundVolume(float volume) {
    for (AudioSource* source : mPool) source->SetVolume(volume);
}

bool AudioAssetManager::MusicFlag() { return Preferences::GetInt(MusicFlagKey, 0) == 0; }

void AudioAssetManager::SetMusicFlag(bool isOn) {
    Preferences::SetInt(MusicFlagKey, isOn ? 0 : 1);
    if (isOn)
        mBgAudioSource->Play();
    else
        mBgAudioSource->Stop();
}

bool AudioAssetManager::SoundFlag() { return Preferences::GetInt(SoundFlagKey, 0) == 0; }

void AudioAssetManager::SetSoundFlag(bool isOn) { Preferences::SetInt(SoundFlagKey, isOn ? 0 : 1); }

void AudioAssetManager::Destroy() {
    for (AudioSource* source : std::exchange(mPool, {})) source->Object().Destroy();
    // Emptying the map first means that timers still pending find no id and stop.
    for (const auto& [id, playing] : std::exchange(mPlayingIds, {})) {
        playing.asset->RemoveRef();
        // The source may already be gone, but its asset reference had to be returned all the same.
        if (!playing.audioObj) continue;
        playing.audioObj->Stop();
        playing.audioObj->Object().Destroy();
    }
}

AudioSource& AudioAssetManager::getFromPool() {
    if (mPool.empty()) {
        // Hung under the music holder, which survives scene changes.
        SceneObject& object = Scene::Create("audio", &mBgAudioSource->Object());
        object.SetActive(false);
        return object.Add<AudioSource>();
    }
    AudioSource& source = *mPool.back();
    mPool.pop_back();
    return source;
}

void AudioAssetManager::addToPool(AudioSource& source) {
    source.Object().SetActive(false);
    // With 12 sources already idle, the next one returned is destroyed.
    if (mPool.size() < MaxIdleSources)
        mPool.emplace_back(source);
    else
        source.Object().Destroy();
}
