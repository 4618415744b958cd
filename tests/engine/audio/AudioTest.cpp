/*
 * Renders sound into memory through a loopback device and judges the samples: by their peak for
 * whether something is heard, by their swings for its pitch. Audio is shared by the whole process,
 * so the fixture closes it after each test, and a test that wants samples opens the loopback
 * before it plays anything. Without one, the source keeps time with the scene's clock instead. The
 * last tests feed in damaged WAV data, first directly and then as resources.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Template.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using Samples = std::vector<std::int16_t>;

/// Above the mixer's dither.
constexpr int Audible = 20;

int Peak(const Samples& samples) { return std::ranges::max(samples); }

/// Of a pure tone, from how often it swings up.
float Frequency(const Samples& samples) {
    int swings = 0;
    bool isHigh = false;
    for (const int sample : samples) {
        if (!isHigh && sample > Audible) ++swings;
        // Samples between -20 and 20 leave the state alone, so noise around zero adds no swings;
        // the next one counts only after the tone has gone clearly below zero.
        if (std::abs(sample) > Audible) isHigh = sample > 0;
    }
    // Half a second with 200 swings gives 200 / 0.5 s = 400 Hz.
    return static_cast<float>(swings) * Audio::LoopbackRate / static_cast<float>(samples.size());
}

class AudioTest : public EngineTest {
protected:
    ~AudioTest() override { Audio::Close(); }

    /// One second of 400 Hz.
    static AudioSource& MakeTone() {
        AudioClip tone{8000};
        // The sine repeats every 20 samples, and 8000 / 20 = 400.
        for (int i = 0; i < tone.sampleRate; ++i)
            tone.samples.push_back(static_cast<std::int16_t>(2000 * std::sin(2 * Pi * static_cast<float>(i) / 20)));
        auto& source = Scene::Create("tone").Add<AudioSource>();
        source.clip = std::make_shared<const AudioClip>(std::move(tone));
        return source;
    }

    AudioSource& source = MakeTone();
};

TEST_F(AudioTest, ASoundIsHeardAtThePitchAskedFor) {
    ASSERT_TRUE(Audio::OpenLoopback());
    for (const float pitch : {1.0f, 0.5f, 1.5f}) {
        source.SetPitch(pitch);
        source.Play();
        // One swing more or less in half a second is 2 Hz, so 6 leaves room for three. Even at
        // pitch 1.5 this uses just 0.75 s of the clip.
        EXPECT_NEAR(Frequency(Audio::Render(0.5f)), 400 * pitch, 6);
    }
}

TEST_F(AudioTest, TheMasterVolumeAPauseAndSwitchingOffEachSilenceALoop) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto isHeard = [] {
        // Goes past the end of the one-second clip, so a sound heard afterwards has to be looping.
        Audio::Render(1.1f);
        return Peak(Audio::Render(0.1f)) > Audible;
    };
    source.SetLoop(true);
    source.Play();
    Audio::SetMasterVolume(0);
    EXPECT_FALSE(isHeard());
    Audio::SetMasterVolume(1);
    Audio::SetPaused(true);
    EXPECT_FALSE(isHeard());
    Audio::SetPaused(false);
    EXPECT_TRUE(isHeard());
    source.Object().SetActive(false);
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioTest, ACrowdOfOneSoundNeitherDeafensNorCutsOffAnother) {
    ASSERT_TRUE(Audio::OpenLoopback());
    source.Play();
    const int alone = Peak(Audio::Render(0.1f));
    // A clip object of its own, so the crowd does not count as copies of the source's sound.
    const auto other = MakeTone().clip;
    std::vector<int> crowd;
    for (int i = 0; i < 100; ++i) crowd.push_back(Audio::Play(other));
    EXPECT_LT(Peak(Audio::Render(0.1f)), 6 * alone);

    for (const int sound : crowd) Audio::Stop(sound);
    // Dropped, so that the stopped sounds are gone from the samples measured next. The source has
    // then played 0.3 s of its one second.
    Audio::Render(0.1f);
    EXPECT_NEAR(Peak(Audio::Render(0.1f)), alone, Audible);
}

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForAsLongAsItWouldSound) {
    source.Play();
    RunSeconds(0.5);
    source.SetPitch(2);
    // Half the clip is left, which at pitch 2 lasts 0.25 s: still playing after 0.2 s, over after
    // 0.3 s.
    RunSeconds(0.2);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheSynthesisedCoinRingsOnTheNoteOfItsRecipe) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Assets::Load<Template>("Audio/sound_eat_gold")->Instantiate().Get<AudioSource>()->Play();
    Audio::Render(0.1f);
    EXPECT_NEAR(Frequency(Audio::Render(0.1f)), 1760, 20);
}

TEST_F(AudioTest, AnEnemyIsHeardAsItIsKnockedDown) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Animation& enemy = *Make(R"({"include": "Prefab/Figure/plain"})").Get<Animation>();
    EXPECT_LT(Peak(Audio::Render(0.1f)), Audible);
    enemy.CrossFade("down", 0.5f);
    // No frame runs in between, so the cross-fade itself has to start the sound.
    EXPECT_GT(Peak(Audio::Render(0.1f)), Audible);
}

TEST_F(AudioTest, ACutOrForeignWavFileIsRefused) {
    std::string bytes = Resources::Read("UI/Base/button.wav").value();
    for (std::size_t size = 0; size < 60; ++size)
        EXPECT_THROW(AudioClip::FromBytes(bytes.substr(0, size), "cut.wav"), ContentError);
    // The count follows 12 bytes of RIFF header, 8 of chunk header and 2 of format, and its low
    // byte comes first.
    constexpr int channelCountAt = 22;
    bytes[channelCountAt] = 2;
    EXPECT_THROW(AudioClip::FromBytes(bytes, "stereo.wav"), ContentError);
}

TEST_F(AudioTest, ASoundThatCannotBeReadPlaysAsSilenceAndTakesNothingElseDown) {
    std::string mute = Resources::Read("UI/Base/button.wav").value();
    constexpr int channelCountAt = 22;
    mute[channelCountAt] = 0;
    // No bytes means no file is added: folder has a directory in its place, gone has nothing.
    const std::pair<std::string, std::optional<std::string>> sounds[] = {
        {"empty", ""}, {"cut", mute.substr(0, 40)}, {"mute", mute}, {"folder", std::nullopt}, {"gone", std::nullopt},
    };
    std::filesystem::create_directories(folder + "/resources/Test/folder.wav");
    for (const auto& [name, bytes] : sounds)
        if (bytes) AddResource("Test/" + name + ".wav", *bytes);

    for (const auto& [name, bytes] : sounds) {
        const std::string template_ = R"({"components": {"AudioSource": {"clip": "Test/)" + name +
                                      R"(", "playOnEnable": true}, "Animation": {"clips": {"hit": {"sound": "Test/)" +
                                      name + R"(", "arm.pos": [0]}}}}, "children": [{"name": "arm"}]})";
        // The second copy meets the same faults again, yet each message below is to be logged
        // once.
        for (int copy = 0; copy < 2; ++copy) {
            SceneObject* figure = nullptr;
            ASSERT_NO_THROW(figure = &Make(template_)) << name;
            EXPECT_FALSE(figure->Get<AudioSource>()->IsPlaying()) << name;
            EXPECT_TRUE(figure->Get<Animation>()->CrossFade("hit", 0)) << name;
        }
    }
    const char* told[] = {"Test/empty.wav: not a whole WAV file; it plays as silence",
                          "Test/cut.wav: not a whole WAV file; it plays as silence",
                          "Test/mute.wav: a sound has one channel of 16-bit samples, at up to 384 kHz; it plays as",
                          "/components/AudioSource/clip: there is no sound \"Test/folder\"; it plays as silence",
                          "/components/Animation/clips/hit/sound: there is no sound \"Test/gone\"; it plays as"};
    for (const char* line : told) EXPECT_EQ(TimesLogged(line), 1) << line;

    // The enemies' clip set sounds as they are knocked down: with that sound damaged, they are still made.
    AddResource("Audio/hit.wav", "RIFF");
    // Both are forgotten so that the next figure loads the clip set anew and with it the damaged
    // sound.
    Assets::Forget("Audio/hit");
    Assets::Forget("Clips/enemy");
    EXPECT_NO_THROW(Make(R"({"include": "Prefab/Figure/plain"})"));
    EXPECT_EQ(TimesLogged("Audio/hit.wav: not a whole WAV file; it plays as silence"), 1);
}

}  // namespace
