/*
 * Checks the home screen and what it shows during a run: the level strip, touches, the combo, buff
 * offers, the buff list and the developer panel. The tests act on it by scripted touches or by
 * window messages, set levels and player data directly, and read the result mostly from the texts
 * and visibility of its parts. Settings in options are made before the program starts.
 */
#include <climits>

#include "data/player/GameData.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "framework/tuning/DebugTool.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct MainScreen : ScreenTest {
    static void Tell(int message, const std::any& payload = {}) {
        UIManager::Singleton().SendWindowMessage("MainWindow", message, payload);
    }

    /// Passed levels in brackets, the current one in angles, and a star for a tip.
    std::string Strip() {
        // The status page picks the form: 0 for a level ahead, 1 for a passed one, 2 for the
        // current. A passed level 1 without a tip reads (1).
        std::string strip;
        for (int i = 1; i <= 5; ++i) {
            const std::string button = fmt::format("MainWindow/subLevel/level{}Btn", i);
            constexpr const char* Forms[] = {"{}{} ", "({}{}) ", "<{}{}> "};
            strip += fmt::format(fmt::runtime(Forms[PageOf(button, "status")]), TextOf(button + "/levelTxt"),
                                 Sees(button + "/iconLoader") ? "*" : "");
        }
        return strip;
    }

    void Type(int row, std::string_view text) {
        Play(fmt::format("tap MainWindow/debugComp/itemList/{}/valueInTxt", row));
        Input::FeedText(text);
        Play("wait 0.1");
    }

    void HoldSettingsButton(float seconds) {
        const Vec2 point = At("MainWindow/main/settingBtn").GlobalCenter();
        // Letting go opens the settings window after a short or a long press, so it is closed
        // again before the panel is looked at.
        Play(fmt::format("down {} {}\nwait {}\nup\nwait 0.5\ntap SettingWindow/closeBtn\nwait 0.5", point.x, point.y,
                         seconds));
    }
};

TEST_F(MainScreen, TheLevelStripKeepsTheCurrentLevelInViewAndShowsTipsOnlyAhead) {
    // The current level sits in the middle where it can, so 7 gives 5 to 9. Near the first level
    // the strip stays at 1 to 5, and at INT_MAX it ends with the current one, as higher numbers
    // would overflow.
    const std::pair<int, std::string> cases[] = {
        {INT_MIN, "1* 2 3* 4 5* "},  // Below the first level, none is current.
        {-7, "1* 2 3* 4 5* "},
        {0, "1* 2 3* 4 5* "},
        {3, "(1) (2) <3*> 4 5* "},
        {7, "(5) (6) <7> 8 9* "},
        {INT_MAX, "(2147483643) (2147483644) (2147483645) (2147483646) <2147483647> "},
    };
    Game();
    for (const auto& [level, strip] : cases) {
        BrakGameCtr::Singleton().curLevelId = level;
        Tell(MainMessage::RefreshLevels);
        EXPECT_EQ(Strip(), strip);
    }
}

TEST_F(MainScreen, TheHomePageTakesEveryTouchAndPlayLetsThemAllThrough) {
    Play("wait 1");
    EXPECT_GT(ShareThatBlocksTouches(), 0.85f);  // The banner has the rest.
    EXPECT_TRUE(ui::Stage::CanReach(At("MainWindow/greenCoin1Btn")));
    EXPECT_FALSE(Sees("MainWindow/main/fruitAdBtn"));

    Play("down 270 500\nup\nwait 1");
    // Every buff and a combo are put on show, since none of their parts may take a touch from the
    // run.
    for (const auto& buff : NamesOf(BuffType{})) GameData::Singleton().buffs->AddBuff(buff.value);
    GameData::Singleton().AddCombo(1);
    EXPECT_EQ(ShareThatBlocksTouches(), 0);

    const ui::Object& list = At("MainWindow/buffList");
    const ui::Object& lastRow = At("MainWindow/buffList/3");
    EXPECT_LE(lastRow.LocalTo(list, lastRow.Size()).y, list.Size().y + 0.5f);
}

TEST_F(MainScreen, ATouchWithinASecondOfTheStartDoesNotStartAnotherRun) {
    Play("wait 1\ndown 270 500\nup");
    Tell(MainMessage::ShowHome);
    // This touch comes 0.5 s after the start and is ignored; the next, at 1.1 s, counts.
    Play("wait 0.5\ndown 270 500\nup");
    EXPECT_EQ(StateOf("page"), 0);
    Play("wait 0.6\ndown 270 500\nup");
    EXPECT_EQ(StateOf("page"), 1);
}

TEST_F(MainScreen, TheComboShowsTheWholeSecondsItHasLeftAndNothingOnceItHasEnded) {
    Play("wait 1\ndown 270 500\nup");
    EXPECT_FALSE(Sees("MainWindow/combo"));
    GameData& data = GameData::Singleton();
    data.AddEnergy(1);
    Play("wait 2");
    data.AddEnergy(1);
    EXPECT_EQ(TextOf("MainWindow/combo/coinTxt"), "x2");

    // Seconds after the second step, and what the number shows then.
    double elapsed = 0;
    for (const auto& [after, shown] : {std::pair{0.5, "3"}, {1.5, "2"}, {2.5, "1"}, {3.5, ""}}) {
        // Only the difference to the last check is waited: 0.5 s, then 1 s each time. The half
        // seconds keep clear of the moments when the number changes.
        Play(fmt::format("wait {}", after - std::exchange(elapsed, after)));
        EXPECT_EQ(TextOf("MainWindow/combo/timeTxt"), shown) << after;
        EXPECT_EQ(data.comboCount > 0, *shown != 0) << after;
    }
    EXPECT_TRUE(Sees("MainWindow/combo")) << "its bar runs on";
    Play("wait 1.6");
    EXPECT_FALSE(Sees("MainWindow/combo"));
}

TEST_F(MainScreen, ABuffIsOfferedFromLevelElevenOnAndTheOfferRunsOut) {
    options.overrides.emplace_back("BuffConfig.ShowBuffWeight=100");
    StartAtLevel(9);
    Play("wait 1");
    Tell(MainMessage::RollBuff);
    EXPECT_FALSE(Sees("MainWindow/buffComp"));

    BrakGameCtr::Singleton().curLevelId = 11;
    Tell(MainMessage::RollBuff);
    // With no video ready the tap must neither give the buff nor close the offer, which runs out
    // by itself after about 5 s.
    Play("wait 1\nads unready\ntap MainWindow/buffComp/adBtn\nwait 3.5");
    EXPECT_TRUE(Sees("MainWindow/buffComp"));
    Play("wait 0.6");
    EXPECT_FALSE(Sees("MainWindow/buffComp"));

    Tell(MainMessage::RollBuff);
    Play("wait 1\ntap MainWindow/buffComp/noBtn");
    EXPECT_FALSE(Sees("MainWindow/buffComp"));
    EXPECT_THAT(GameData::Singleton().buffs->items, testing::IsEmpty());
}

TEST_F(MainScreen, AGoldLevelOffersNoBuff) {
    options.overrides.emplace_back("BuffConfig.ShowBuffWeight=100");
    // Level 15 is past the level where offers begin, so only its being a gold level can hold the
    // offer back.
    StartAtLevel(15);
    Play("wait 1");
    Tell(MainMessage::RollBuff);
    EXPECT_FALSE(Sees("MainWindow/buffComp"));
}

TEST_F(MainScreen, BuffsThatRanOutDuringASuspensionAllEndWhenTheListIsNextRendered) {
    Play("wait 1");
    BuffList& buffs = *GameData::Singleton().buffs;
    buffs.AddBuff(BuffType::bati);
    buffs.AddBuff(BuffType::infEnergy);
    // Both buffs run out in the skipped 1000 s; the third is added afterwards and keeps its full
    // 120 s. Rendering the list must remove two neighbours at once.
    Clock::SkipWallClock(1000);
    buffs.AddBuff(BuffType::speedup);
    Play("wait 0.1");
    ASSERT_EQ(buffs.items.size(), 1u);
    EXPECT_EQ(TextOf("MainWindow/buffList/0/timeTxt"), "02:00");
}

TEST_F(MainScreen, ALongPressOpensTheDeveloperPanelWhichAppliesWhatWasTyped) {
    options.overrides.emplace_back("DebugTool.IsDebug=true");
    StartAtLevel(2);
    Play("wait 1");
    HoldSettingsButton(0.5f);
    EXPECT_FALSE(Sees("MainWindow/debugComp"));
    HoldSettingsButton(1.2f);

    int row = 0;
    // The rows set level, gold, green coins, weapons and test reward, in this order. The largest
    // int must read 99 on the green coin button.
    for (const char* text : {"two", "250", "2147483647", "1", "3"}) Type(row++, text);
    Play("tap MainWindow/debugComp/okBtn");
    const GameData& player = GameData::Singleton();
    EXPECT_FALSE(Sees("MainWindow/debugComp"));
    EXPECT_EQ(BrakGameCtr::Singleton().curLevelId, 0) << "what is not a number counts as 0";
    EXPECT_EQ(TextOf("MainWindow/goldBtn/title"), "250");
    EXPECT_EQ(TextOf("MainWindow/greenCoin1Btn/title"), "99");
    EXPECT_TRUE(player.IsUnlockWeapon(6));
    EXPECT_EQ(DebugTool::Singleton()->testRewardId, 3);
    EXPECT_EQ(player.freeSpinCoinPool, GameData::maxSpinCoinCount);

    // Confirming with nothing typed anew must leave the gold as it was.
    HoldSettingsButton(1.2f);
    Play("tap MainWindow/debugComp/okBtn");
    EXPECT_EQ(StateOf("gold"), 250);
}

TEST_F(MainScreen, WithoutTheDebugSwitchThereIsNoDeveloperPanel) {
    Play("wait 1");
    HoldSettingsButton(1.2f);
    EXPECT_FALSE(Sees("MainWindow/debugComp"));
}

}  // namespace
