/*
 * Lets the bot and random play run for long stretches and checks that the game can still be won
 * afterwards. Options and saves are set before the first Play in each test.
 */
#include "support/GameTest.h"

namespace {

struct FromANewSave : GameTest, testing::WithParamInterface<int> {};

TEST_P(FromANewSave, TheBotGetsPastTheTableAndIntoTheGeneratedLevels) {
    options.seed = GetParam();
    Play("bot 20");
    // A new save starts at level 1, so 20 wins lead to 21.
    EXPECT_EQ(State()["level"].Int(), 21);
}

INSTANTIATE_TEST_SUITE_P(Seed, FromANewSave, testing::Values(1, 2, 3), testing::PrintToStringParamName());

// A level to start from and one override, written as a name, an equals sign and a value.
struct Circumstances {
    const char* name;
    int level;
    const char* assignment;
};

struct AfterTheMonkey : GameTest, testing::WithParamInterface<Circumstances> {};

TEST_P(AfterTheMonkey, TheGameCanStillBeWon) {
    options.overrides = {GetParam().assignment};
    WriteSave(
        {{EventID::DataCurLevel, GetParam().level}, {EventID::DataCurScore, 3000}, {EventID::DataCurGreenCoin, 30}});
    // No expectation follows, so the verdict rests on Play and its bot winning one level after the
    // monkey.
    Play("monkey 300\nbot 1");
}

INSTANTIATE_TEST_SUITE_P(, AfterTheMonkey,
                         testing::Values(Circumstances{"NewPlayer", 1, "DebugTool.IsDebug=true"},
                                         Circumstances{"OldUnlockFlow", 5, "DebugTool.UseOldUnlockWeapon=true"},
                                         Circumstances{"OfflineAds", 14, "Config.UseAd=false"},
                                         Circumstances{"LateLevel", 44, "Config.UseAd=true"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
