/*
 * Draws many spins and counts their reward tiers, to check that an outcome keeps to the room left,
 * the weights, a forced tier and damaged tables. The shipped tables are loaded before each test,
 * which then replaces a table where it needs rows of its own. As the draws are random, the checks
 * use the highest tier seen or counts with a margin.
 */
#include <map>

#include "data/tables/beans/t_slotIconBean.h"
#include "framework/tuning/DebugTool.h"
#include "screens/slot/SlotOutcome.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

using testing::ElementsAre;
using testing::Key;

namespace {

class SlotOutcomeTest : public EngineTest {
protected:
    SlotOutcomeTest() { LoadShippedTables(); }

    /// How often each tier comes.
    static std::map<int, int> Tiers(int room, int draws = 1000) {
        SlotOutcome outcome;
        std::map<int, int> counts;
        for (int i = 0; i < draws; ++i) {
            outcome.Draw(room);
            // A tier that never comes gets no key, so the last key of the map is the highest tier
            // drawn.
            ++counts[outcome.RewardIndex()];
        }
        return counts;
    }

    static void SetGroup(const std::string& row) { LoadTable("slotGroup", "t_id,iconList,weight\n" + row); }

    DebugTool& debug = engine::Scene::Create("debug").Add<DebugTool>();
};

TEST_F(SlotOutcomeTest, OnlyPrizesThatFitAreDrawn) {
    // Tiers 1, 2 and 3 begin to fit at 1, 5 and 10. The rooms 4 and 9 lie just below a step, and a
    // negative room counts as none.
    for (const auto& [room, highest] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}}) {
        EXPECT_EQ(Tiers(room).rbegin()->first, highest) << "room " << room;
        EXPECT_LE(SlotOutcome::PrizeOf(highest), std::max(room, 0));
    }
}

TEST_F(SlotOutcomeTest, WeightsCountAndALossHasOneChanceMore) {
    // With the one chance more for a loss the weights add up to 1 + 2 + 0 + 1 = 4. Of 4000 draws
    // tier 1 gets about 2000, and the loss and tier 3 about 1000 each. The margin of 100 is over
    // three standard deviations.
    SetGroup("1,1|2|3|4,0|2|0|1");
    auto counts = Tiers(10, 4000);
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[1], 2000, 100);
    EXPECT_EQ(counts[2], 0);
    EXPECT_NEAR(counts[3], 1000, 100);
}

TEST_F(SlotOutcomeTest, AForcedTierHoldsForOneSpinAndNoLossShowsThreeAlike) {
    SlotOutcome outcome;
    // Only a loss fits into a room of 0, so tier 2 can come from the forced value alone. The test
    // never resets it, yet the next draw is a loss again.
    debug.testRewardId = 2;
    outcome.Draw(0);
    EXPECT_EQ(outcome.RewardIndex(), 2);

    for (int spin = 0; spin < 500; ++spin) {
        outcome.Draw(0);
        ASSERT_EQ(outcome.RewardIndex(), SlotOutcome::Loss);
        for (const int reel : {1, 2}) {
            const t_slotIconBean* icon = outcome.IconAt(reel, SlotOutcome::PayRow);
            ASSERT_TRUE(icon && icon != outcome.IconAt(0, SlotOutcome::PayRow));
        }
    }
}

TEST_F(SlotOutcomeTest, BrokenTablesLoseTheSpinOrPayNothing) {
    for (const char* row : {"", "1,1|2|3|4,0|9", "1,1|77,0|9|9|9", "1,,0|9|9|9"}) {
        SetGroup(row);
        // The room of 99 rules out lack of room as the cause of a loss. Clearing the log makes the
        // 20 lines count for this row alone.
        log.clear();
        EXPECT_THAT(Tiers(99, 20), ElementsAre(Key(SlotOutcome::Loss))) << row;
        EXPECT_GE(TimesLogged("slot spin lost"), 20);
    }

    // Tier 1 has an empty count, tier 2 a word in its place, and tier 3 no row. Each pays 0 and
    // logs one line.
    LoadTable("slotReward", "t_id,reward\n1,6;;\n2,6;many;");
    for (const int tier : {1, 2, 3}) EXPECT_EQ(SlotOutcome::PrizeOf(tier), 0);
    EXPECT_EQ(TimesLogged("no readable count"), 3);
}

}  // namespace
