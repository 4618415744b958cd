#include <filesystem>

#include "data/player/GameData.h"
#include "engine/device/Preferences.h"
#include "gameplay/flow/SaveWatch.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct SaveWatchTest : ScreenTest {
    /// Something won between runs, which the next frame hands over, and the frame after that sees stored or not.
    bool WinAndSave(int gold) {
        GameData::Singleton().AddGold(gold);
        Play("wait 0.02");
        const bool isStored = Preferences::WaitFor(Preferences::HandedOver());
        Play("wait 0.02");
        return isStored;
    }

    bool IsTipShown() { return Sees(Tip) && TextOf(Tip) == SaveWatch::FailureTip; }
    /// The tip fades out but keeps its words: forgetting them shows whether it is given again.
    void ForgetTheTip() { At<ui::Label>(Tip).SetText(""); }

    static constexpr const char* Tip = "CommonWindow/tip/Txt";
    /// Where the safe write puts its new file: a folder there makes every write fail, as a full disk would.
    const std::string obstacle = folder + "/preferences.json.new";
};

TEST_F(SaveWatchTest, TheWindowSaysOnceForEachRunOfFailedSavesThatTheProgressIsNotKept) {
    Play("wait 1");
    ASSERT_TRUE(WinAndSave(1));
    EXPECT_FALSE(IsTipShown());

    std::filesystem::create_directory(obstacle);
    ASSERT_FALSE(WinAndSave(2));
    EXPECT_TRUE(IsTipShown());
    ForgetTheTip();
    ASSERT_FALSE(WinAndSave(3));
    EXPECT_FALSE(IsTipShown()) << "the same run of failures";

    std::filesystem::remove(obstacle);
    ASSERT_TRUE(WinAndSave(4));
    EXPECT_FALSE(IsTipShown());
    std::filesystem::create_directory(obstacle);
    ASSERT_FALSE(WinAndSave(5));
    EXPECT_TRUE(IsTipShown()) << "a new run";
}

}  // namespace
