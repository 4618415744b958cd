/*
 * Checks how levels are described in four cases: rows of the level table, levels made up of
 * weighted random zones once the table ends, gold levels, and tables with nothing in them. The
 * fixture fills small tables and has the shared LevelConfig read them before a test body runs, so
 * the expected names and weights can be worked out by hand. Where the outcome of a draw matters,
 * the global random source is reseeded first, and the weights left behind are read back from the
 * zone list.
 */
#include <set>

#include "data/player/GameData.h"
#include "engine/core/Random.h"
#include "gameplay/flow/LevelConfig.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class LevelConfigTest : public EngineTest {
protected:
    LevelConfigTest() {
        LoadTable("level", "t_id,type,small1,small2,small3,tipIcon\n1,1,a,b,0,\n2,2,g,,c,tip_gold");
        LoadTable("anything", "t_id,value,text\n5,1,\"poor0,poor1,poor2\"\n8,0,rich");
        UseZones("1,1a,1,10\n2,1b,1,20\n3,1c,1,30\n4,2a,2,40\n5,3a,3,40");
    }

    // The tables must be in place before InitConfig, which makes the zone list follow the new
    // rows.
    void UseZones(const std::string& rows) {
        LoadTable("zone", "t_id,name,hard,weight\n" + rows);
        levels.InitConfig();
    }

    /// Makes the next random integer below `total` come out as `draw`.
    static void RigDraw(int draw, int total) {
        // Seeds are tried from zero until the first draw fits. A `draw` outside the range would
        // keep this loop running forever.
        std::uint64_t seed = 0;
        while (RandomSource(seed).Int(0, total) != draw) ++seed;
        // The trial source has already spent its first number, so a fresh one with the same seed
        // is installed.
        Random() = RandomSource(seed);
    }

    std::vector<int> Weights() const {
        std::vector<int> weights;
        for (const ZoneBean& zone : levels.zoneList) weights.push_back(zone.weight);
        return weights;
    }

    LevelConfig& levels = LevelConfig::Singleton();
};

// Level 1 ends at a "0" and level 2 at an empty cell, so the "c" behind that gap is not counted.
TEST_F(LevelConfigTest, TableLevelsAreSharedAndEndAtTheirFirstGap) {
    EXPECT_EQ(levels.getLevel(1), levels.getLevel(1));
    EXPECT_EQ(LevelConfig::GetSmallLevelCount(levels.getLevel(1).get()), 2);
    EXPECT_EQ(LevelConfig::GetSmallLevelCount(levels.getLevel(2).get()), 1);
    EXPECT_EQ(levels.getLevel(-1), nullptr);
}

TEST_F(LevelConfigTest, LevelsAfterTheTableFollowThePatternsWithoutRepeatingAZone) {
    // The first letter of a zone's name is its difficulty here. There are just three zones of
    // difficulty 1, so "111" has to use 1a, 1b and 1c once each.
    const std::pair<int, std::string> cases[] = {{3, "111"}, {4, "121"}, {6, "123"},
                                                 {7, "111"}, {8, "121"}, {9, "111"}};
    for (const auto& [number, difficulties] : cases) {
        levels.InitConfig();
        const auto level = levels.getLevel(number);
        EXPECT_EQ(std::string({level->small1[0], level->small2[0], level->small3[0]}), difficulties) << number;
        EXPECT_EQ(std::set({level->small1, level->small2, level->small3}).size(), 3) << number;
    }
}

TEST_F(LevelConfigTest, ADrawShiftsTheWeightsUntilTheyAreUsedUpAndRestored) {
    // The weights of difficulty 1 are 10, 20 and 30. A draw of 15 passes the 10 of 1a and lands in
    // 1b, which then falls from 20 to -10.
    RigDraw(15, 60);
    EXPECT_EQ(levels.GetRandomZone(1, {})->name, "1b");
    EXPECT_THAT(Weights(), ElementsAre(15, -10, 30, 40, 40));

    // With 1a excluded and 1b below zero, 1c is the one left to take.
    EXPECT_EQ(levels.GetRandomZone(1, {"1a"})->name, "1c");
    EXPECT_EQ(levels.GetRandomZone(1, {})->name, "1a");
    // A total of 60 is right again because the weights are back at 10, 20 and 30. The 20 of 1b
    // below shows it, since it stood at -10.
    RigDraw(0, 60);
    EXPECT_EQ(levels.GetRandomZone(1, {})->name, "1a");
    EXPECT_THAT(Weights(), ElementsAre(-20, 20, 30, 40, 40));

    EXPECT_NE(levels.GetRandomZone(7, {}), nullptr) << "any zone stands in for a difficulty that has none";
}

// Level 10 takes entry 2 of the three poor zones and level 15 entry 0, which fits 10 / 5 = 2 and
// 15 / 5 = 3 wrapping round. The tip icon comes from the table's row of type 2.
TEST_F(LevelConfigTest, EveryFifthLevelIsAGoldLevelFromTheListForTheGreenCoins) {
    GameData::Singleton().levelMaxGreenCoin = 1;
    const auto gold = levels.getLevel(10);
    EXPECT_EQ(gold->type, LevelBean::GoldType);
    EXPECT_EQ(gold->small1, "poor2");
    EXPECT_EQ(gold->tipIcon, "tip_gold");
    EXPECT_EQ(LevelConfig::GetSmallLevelCount(gold.get()), 1);
    EXPECT_EQ(levels.getLevel(15)->small1, "poor0");

    GameData::Singleton().levelMaxGreenCoin = 0;
    EXPECT_EQ(levels.getLevel(10)->small1, "rich");
}

TEST_F(LevelConfigTest, MissingRowsAreLoggedAndStillGiveALevel) {
    LoadTable("anything", "t_id");
    EXPECT_EQ(levels.getLevel(10)->type, LevelBean::NormalType);
    EXPECT_EQ(TimesLogged("no gold zones"), 1);

    UseZones("");
    EXPECT_EQ(LevelConfig::GetSmallLevelCount(levels.getLevel(11).get()), 0);
    EXPECT_GT(TimesLogged("no zones to draw"), 0);
}

}  // namespace
