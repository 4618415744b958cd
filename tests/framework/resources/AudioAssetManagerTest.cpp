#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/AudioAssetManager.h"
#include "framework/resources/bundles/IOTools.h"
#include "support/EngineTest.h"
#include "support/Program.h"

using namespace engine;

namespace {

/// A silent mono WAV file.
std::string Wav(float seconds) {
    const auto bytes = [](std::uint32_t value, int count) {
        std::string le;
        for (int i = 0; i < count; ++i) le += static_cast<char>(value >> (8 * i) & 0xff);
        return le;
    };
    const auto data = static_cast<std::uint32_t>(seconds * Audio::LoopbackRate) * 2;
    return "RIFF" + bytes(36 + data, 4) + "WAVEfmt " + bytes(16, 4) + bytes(1, 2) + bytes(1, 2) +
           bytes(Audio::LoopbackRate, 4) + bytes(Audio::LoopbackRate * 2, 4) + bytes(2, 2) + bytes(16, 2) + "data" +
           bytes(data, 4) + std::string(data, '\0');
}

/// The sound manager over one sound bundle, "boom", whose clip lasts a second. The manager is made by the test, after
/// it has set the preferences it wants.
struct SoundManager : EngineTest {
    SoundManager() {
        Preferences::Open(folder);
        IOTools::Init();
        ResHelper::Init();
        EXPECT_TRUE(WriteFile(folder + "/snd_boom/boom.wav", Wav(1)));
        const auto packed =
            RunCommand(ProgramPath("pack_bundles") + " " + folder + "/Config/res/ " + folder + "/snd_boom", folder);
        EXPECT_EQ(packed.exitCode, 0) << packed.err;
    }

    static SceneObject& Holder() { return *Scene::Find("_audioHolder"); }
    /// The source of a sound: a child of the holder, which also plays the music.
    static AudioSource& Source(int index) { return *Holder().Child(index).Get<AudioSource>(); }
    static int ReferencesOfBoom() { return AudioAssetManager::Singleton().GetAsset("boom")->ReferenceCount(); }
};

TEST_F(SoundManager, SwitchesAndVolumesAreKeptUnderTheirOwnKeys) {
    Preferences::SetInt("MusicVolume", 40);
    Preferences::SetInt("AudioVolume", 30);
    AudioAssetManager& sounds = AudioAssetManager::Singleton();
    const AudioSource& music = *Holder().Get<AudioSource>();
    EXPECT_FLOAT_EQ(music.Volume(), 0.4f);

    // Stored as 0 for on and 1 for off; any value but 0 reads as off.
    struct Switch {
        const char* key;
        std::function<bool()> isOn;
        std::function<void(bool)> set;
    };
    const Switch switches[] = {
        {"MusicFlag", &AudioAssetManager::MusicFlag, [&sounds](bool isOn) { sounds.SetMusicFlag(isOn); }},
        {"SoundFlag", &AudioAssetManager::SoundFlag, &AudioAssetManager::SetSoundFlag}};
    for (const auto& [key, isOn, set] : switches) {
        for (const auto& [stored, on] : {std::pair{0, true}, {1, false}, {2, false}}) {
            Preferences::SetInt(key, stored);
            EXPECT_EQ(isOn(), on) << key << " " << stored;
        }
        for (const auto& [on, stored] : {std::pair{false, 1}, {true, 0}}) {
            set(on);
            EXPECT_EQ(Preferences::GetInt(key, -1), stored) << key << " " << on;
        }
    }

    // The music follows its switch, and stopping it gives the name of the last music that loaded.
    sounds.PlayBGM("boom");
    EXPECT_TRUE(music.IsPlaying());
    sounds.SetMusicFlag(false);
    EXPECT_FALSE(music.IsPlaying());
    sounds.SetMusicFlag(true);
    sounds.PlayBGM("missing");
    EXPECT_EQ(sounds.StopBGM(), "boom");
    EXPECT_FALSE(music.IsPlaying());

    // A sound takes "AudioVolume" when it starts, and a new volume reaches only the idle sources.
    sounds.PlaySound("boom", false);
    EXPECT_FLOAT_EQ(Source(0).Volume(), 0.3f);
    sounds.SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(Source(0).Volume(), 0.3f);
    sounds.PlaySound("boom", true);
    RunSeconds(1.1);
    ASSERT_FALSE(Holder().Child(0).IsActiveSelf()) << "the first sound has ended";
    sounds.SetSoundVolume(0.5f);
    EXPECT_FLOAT_EQ(Source(0).Volume(), 0.5f);
    EXPECT_FLOAT_EQ(Source(1).Volume(), 0.3f) << "a looping sound plays on";
    sounds.PlaySound("boom", false);
    EXPECT_FLOAT_EQ(Source(0).Volume(), 0.3f);
}

TEST_F(SoundManager, ASoundIsLookedAtWhenItsClipEndsAndThenEveryFifthOfASecondUntilItHasEnded) {
    AudioAssetManager& sounds = AudioAssetManager::Singleton();
    sounds.PlaySound("boom", false);
    Source(0).SetPitch(2.0f / 3);  // So the one-second clip plays for 1.5 s: it is still heard when its length is up.
    EXPECT_EQ(ReferencesOfBoom(), 1);

    // Looked at after 1, 1.2, 1.4 and 1.6 s.
    RunSeconds(1.55);
    EXPECT_EQ(ReferencesOfBoom(), 1);
    EXPECT_TRUE(Holder().Child(0).IsActiveSelf());
    RunSeconds(0.15);
    EXPECT_EQ(ReferencesOfBoom(), 0);
    EXPECT_FALSE(Holder().Child(0).IsActiveSelf()) << "it is back in the pool";
}

}  // namespace
