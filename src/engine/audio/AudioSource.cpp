/*
 * Plays a clip through Audio and works out from the clock alone whether it still sounds; the
 * device is not asked. Play records a start time and the clip's length, and ClipTimeLeft derives
 * the remainder from these two and the pitch. Each setter goes through Change, which settles the
 * time played so far before new settings apply.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.01f;

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("playOnEnable", playOnEnable);
    fields("volume", playback.volume)("pitch", playback.pitch)("loop", playback.loop);
    fields.Check(playback.volume >= 0 && playback.volume <= 1, "the volume lies between 0 and 1");
    fields.Check(playback.pitch >= LowestPitch, "the pitch is at least 0.01");
}

void AudioSource::Play() {
    // Also runs when there is no clip to play, so a failed Play still silences the old sound.
    Stop();
    if (!clip || !IsLive()) return;
    sound = Audio::Play(clip, playback);
    isSounding = true;
    changedAt = Clock::RealTime();
    timeLeftAtChange = clip->Length();
}

void AudioSource::Stop() {
    Audio::Stop(sound);
    isSounding = false;
}

bool AudioSource::IsPlaying() const { return isSounding && (playback.loop || ClipTimeLeft() > 0); }

void AudioSource::SetVolume(float volume) { Change({Clamp01(volume), playback.pitch, playback.loop}); }
void AudioSource::SetPitch(float pitch) { Change({playback.volume, std::max(pitch, LowestPitch), playback.loop}); }
void AudioSource::SetLoop(bool loop) { Change({playback.volume, playback.pitch, loop}); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Change(Audio::Playback changed) {
    // These lines read the old playback and changedAt, so they must come before both are replaced.
    // Settling isSounding first keeps a clip that has run out from reviving when loop is switched
    // on.
    isSounding = IsPlaying();
    timeLeftAtChange = ClipTimeLeft();
    changedAt = Clock::RealTime();
    playback = changed;
    Audio::Adjust(sound, playback);
}

double AudioSource::ClipTimeLeft() const {
    // Pitch scales how fast the clip is used up: a 2 s clip after 0.5 s at pitch 2 has 1 s left.
    const double left = timeLeftAtChange - (Clock::RealTime() - changedAt) * playback.pitch;
    // A loop wraps the negative rest into the clip: 2 s long and -0.5 s left gives 1.5 s.
    return playback.loop && clip && left < 0 ? clip->Length() + std::fmod(left, clip->Length()) : left;
}

}  // namespace engine
