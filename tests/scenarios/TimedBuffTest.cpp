/*
 * Checks that a buff lasts until its end time, whether or not the program or the page closes
 * first. An earlier run or a hand-written save supplies the buffs; a new run then reads them, and
 * the clock is moved towards their end. Results are read from the state record, the home page's
 * list and the fields of Player.
 */
#include "data/player/GameData.h"
#include "engine/device/Preferences.h"
#include "engine/ui/List.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/Weapon.h"
#include "support/ScreenTest.h"

namespace {

using TimedBuff = ScreenTest;

TEST_F(TimedBuff, OutlivesTheProgramAndEndsOnTimeEvenUnderAnotherScreen) {
    options.overrides = {"BuffConfig.ShowBuffWeight=100",
                         R"(BuffConfig.items=[{"type": "speedup", "time": 120, "value": 2}])"};
    StartAtLevel(11);
    // Over the edge and back to the home page, where the offer is taken in the twelfth second.
    const engine::Json left = PlayEarlierRun(R"(wait 1
        down 270 600
        move 500 600 0.1
        wait 8.9
        up
        tap GameEndWindow/restartBtn
        wait 1
        tap MainWindow/buffComp/adBtn
        wait 0.2)");
    ASSERT_EQ(left["buffs"].Items().size(), 1u);

    // Taken 11 s into the earlier run with 120 s to last, the buff ends at about 12:02:11, which
    // leaves 20 s.
    clock = "2030-01-15T12:01:51";
    Play("wait 0.1");
    EXPECT_EQ(Player::Singleton()->addSpeed, 2);
    EXPECT_EQ(TextOf("MainWindow/buffList/0/timeTxt"), "00:20");

    // The clock's 10 s and the 9 s waited make 19 of those 20, so the buff still runs; 1.5 s more
    // end it.
    Play("tap MainWindow/main/shopBtn\nclock 10\nwait 9");
    EXPECT_EQ(State()["buffs"].Items().size(), 1u);
    Play("wait 1.5");
    EXPECT_EQ(State()["buffs"].Items().size(), 0u);
    EXPECT_EQ(Player::Singleton()->addSpeed, 0);
}

TEST_F(TimedBuff, OneOfAKindFromAnotherVersionLastsInTheSaveWithNoRowAndNoEffect) {
    // Ten minutes after the test's clock, in file time.
    const std::string buffs =
        R"({"items":[{"type":9,"endTime":135391830000000000},{"type":3,"endTime":135391830000000000}]})";
    WriteSave({}, {{"buffs", buffs}});
    Play("wait 0.5");
    const engine::Json state = State();
    std::vector<int> kinds;
    for (const engine::Json& kind : state["buffs"].Items()) kinds.push_back(kind.Int());
    EXPECT_THAT(kinds, testing::ElementsAre(9, 3));
    EXPECT_EQ(At<engine::ui::List>("MainWindow/buffList").ItemCount(), 1);
    const Player& player = *Player::Singleton();
    EXPECT_EQ(player.weapon->weaponObj->LocalScale().x, 2) << "the known one takes hold";
    EXPECT_EQ(player.unDeadCD, 0);
    EXPECT_EQ(player.addSpeed, 0);
    EXPECT_FALSE(player.isInfEnergy);

    // Saving must write the unknown type 9 back. The quotes are escaped because the buffs are JSON
    // text inside a JSON string.
    GameData::Singleton().Save();
    EXPECT_THAT(engine::Preferences::GetString("999999_allcfg_raw"), testing::HasSubstr(R"(\"type\":9,)"));
}

}  // namespace
