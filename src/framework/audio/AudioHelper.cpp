/*
 * Plays short sounds and background music on sources that are reused by name. Play takes a source
 * from the cache, or makes one from its template, and a delayed call parks it again. The music
 * stays on a source of its own, which is not returned to the cache.
 */
#include "framework/audio/AudioHelper.h"

#include "data/player/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr std::size_t MaxParkedPerName = 51;

// Asked when a sound starts; it does not stop one that is already playing.
bool IsSilenced() { return !GameData::Singleton().ToggleAudio() || GameData::Singleton().isAdShow; }

AudioSource* MakeSource(const std::string& name) {
    const auto sound = Assets::TryLoad<Template>("Audio/" + name);
    SceneObject* object = sound ? sound->TryInstantiate() : nullptr;
    if (!object) return nullptr;
    object->name = name;
    AudioSource* source = object->Get<AudioSource>();
    // An object without a source could not be played or parked, so it must not stay in the scene.
    if (!source) object->Destroy();
    return source;
}

}  // namespace

void AudioHelper::Play(const std::string& name, float pitch, float time) {
    const Ref<AudioSource> source = IsSilenced() ? nullptr : GetAudioSource(name);
    if (!source) return;
    // The source's own pitch is read before it is changed and put back on parking, so the next
    // user does not inherit this one.
    const auto park = [this, name, source, ownPitch = source->Pitch()] {
        source->SetPitch(ownPitch);
        PutAudioSource(name, *source);
    };
    source->SetPitch(pitch);
    source->Play();
    Tweens::DelayedCall(time, {source.Get(), park});
}

void AudioHelper::PlayBGM(const std::string& name) {
    if (IsSilenced()) return;
    if (bgm && bgm->Object().name == name) bgm->Stop();
    if (!bgm) bgm = GetAudioSource(name);
    if (bgm) bgm->Play();
}

void AudioHelper::StopBGM() {
    if (bgm) bgm->Stop();
}

AudioSource* AudioHelper::GetAudioSource(const std::string& name) {
    if (name.empty()) return nullptr;
    AudioSource* source = nullptr;
    // Entries whose source has been destroyed are empty and get dropped on the way. With a live
    // source followed by an empty entry, the first round removes the empty one and the second
    // takes the live one.
    for (auto& parked = cache[name]; !source && !parked.empty(); parked.pop_back()) source = parked.back();
    if (!source) source = MakeSource(name);
    if (source) source->Object().SetActive(true);
    return source;
}

void AudioHelper::PutAudioSource(const std::string& name, AudioSource& source) {
    auto& parked = cache[name];
    if (parked.size() >= MaxParkedPerName) return source.Object().Destroy();
    source.Object().SetActive(false);
    parked.emplace_back(source);
}
