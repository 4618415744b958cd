/*
 * Checks that the settings toggles animate, persist and survive being closed early. A knob rests
 * at a positive offset when on and at its negative when off, so the vibration toggle, untouched in
 * the earlier run, supplies the reference for both.
 */
#include "data/player/GameData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Packages.h"
#include "engine/ui/Picture.h"
#include "support/ScreenTest.h"

namespace {

constexpr const char* OpenSettings = "wait 1\ntap MainWindow/main/settingBtn\n";

struct Settings : ScreenTest {
    float KnobOf(const std::string& toggle) { return At("SettingWindow/" + toggle + "/knob").Offset().x; }
    /// Whether the icon of a toggle's row shows that picture.
    bool Shows(const std::string& toggle, std::string_view picture) {
        return At<engine::ui::Picture>("SettingWindow/" + toggle + "/stateIcon").GetTexture() ==
               engine::ui::Packages::FindPicture(picture);
    }
};

TEST_F(Settings, AToggleGlidesWhenTappedAndIsFoundAsItWasLeftAfterARestart) {
    PlayEarlierRun(OpenSettings + std::string("wait 0.5\ntap SettingWindow/soundBtn"));
    Play(OpenSettings);
    const float on = KnobOf("vibrationBtn");
    EXPECT_FALSE(GameData::ToggleAudio());
    EXPECT_GT(on, 0);
    EXPECT_NEAR(KnobOf("soundBtn"), -on, 0.01f);
    EXPECT_TRUE(Shows("soundBtn", "Setting/sound_off") && Shows("vibrationBtn", "Setting/vibration"));

    Play("wait 0.5\ntap SettingWindow/vibrationBtn");
    EXPECT_FALSE(GameData::ToggleShake());
    EXPECT_TRUE(Shows("vibrationBtn", "Setting/vibration_off"));
    // Straight after the tap the knob must still be more than 1 from its end, which shows that it
    // glides and does not jump.
    EXPECT_GT(KnobOf("vibrationBtn"), -on + 1);
    Play("wait 0.5");
    EXPECT_NEAR(KnobOf("vibrationBtn"), -on, 0.01f);
}

TEST_F(Settings, ItBlocksTheHomePageAndCanBeClosedInTheMiddleOfItsAnimations) {
    Play("wait 5");
    const int tweens = engine::Tweens::Count();
    // The touch beside the buttons would start the run if it reached the home page; the check for
    // "Ready" below catches that.
    Play("tap MainWindow/main/settingBtn\ndown 30 500\nup\nwait 0.05");
    Play("tap SettingWindow/closeBtn\ntap SettingWindow/closeBtn\ntap SettingWindow/soundBtn\nwait 0.5");
    EXPECT_FALSE(IsShown("SettingWindow"));
    EXPECT_EQ(State()["run"].Text(), "Ready");
    EXPECT_EQ(engine::Tweens::Count(), tweens);
}

}  // namespace
