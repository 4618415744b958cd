/*
 * Keeps the player's four switches in Preferences and applies a change at once. The getters read
 * the stored value afresh; the setters store it, then act on the audio or the haptics. Storing
 * alone changes nothing on the device, so Init passes the audio and shake values back through
 * their setters.
 */
#include "data/player/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/device/Haptics.h"
#include "engine/device/Preferences.h"
#include "framework/resources/ResHelper.h"

using namespace engine;

namespace {

constexpr auto AudioKey = "toggleAudio";
constexpr auto ShakeKey = "toggleShake";
constexpr auto MusicKey = "toggleMusic";
constexpr auto SoundKey = "toggleSound";

// A switch that was never stored counts as on, and any stored number but 1 as off.
bool IsOn(const char* key) { return Preferences::GetInt(key, 1) == 1; }

void SwitchSound(const char* key, bool isOn) {
    Preferences::SetInt(key, isOn);
    Audio::SetMasterVolume(isOn ? 1 : 0);
    if (!isOn) ResHelper::StopBGM();
}

}  // namespace

bool GameData::ToggleAudio() { return IsOn(AudioKey); }
bool GameData::ToggleShake() { return IsOn(ShakeKey); }
bool GameData::ToggleMusic() { return IsOn(MusicKey); }
bool GameData::ToggleSound() { return IsOn(SoundKey); }

void GameData::SetToggleAudio(bool isOn) { SwitchSound(AudioKey, isOn); }
void GameData::SetToggleMusic(bool isOn) { SwitchSound(MusicKey, isOn); }
void GameData::SetToggleSound(bool isOn) { SwitchSound(SoundKey, isOn); }

void GameData::SetToggleShake(bool isOn) {
    Preferences::SetInt(ShakeKey, isOn);
    Haptics::SetEnabled(isOn);
}
