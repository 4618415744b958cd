#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Text.h"
#include "support/ArenaTest.h"

namespace {

constexpr int Shares = 6;  ///< The zones are dealt out to this many tests, which can run side by side.
constexpr double PatienceSeconds = 600;

class EveryZoneTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    /// By touches alone, continuing after any death.
    void ExpectBotWins(const std::string& zones) {
        BuildLevel(zones);
        const int level = game.curLevelId;
        ASSERT_TRUE(BotUntil([&] { return game.curLevelId > level; }, PatienceSeconds))
            << zones << ": stuck in sub-level " << game.curLevelIndex << ": " << Game().State();
        Play("bot 0");
    }
};

TEST_P(EveryZoneTest, TheBotWinsItAsTheFirstSecondAndThirdSubLevel) {
    Game();
    for (const t_zoneBean& zone : GameDataManager::Instance().t_zoneContainer.list)
        if (zone.m_t_id % Shares == GetParam()) ExpectBotWins(fmt::format("{0},{0},{0}", zone.m_name));
}

INSTANTIATE_TEST_SUITE_P(Share, EveryZoneTest, testing::Range(0, Shares));

/// They are built as normal levels here, where a fall does not count as a pass.
TEST_F(EveryZoneTest, TheBotCrossesEachGoldZone) {
    Game();
    for (const int row : {ConfigID::GoldLevelsBelowCap, ConfigID::GoldLevelsAtCap})
        for (const std::string& zone : engine::Split(GameData::GetConfigText(row), ',')) ExpectBotWins(zone);
}

}  // namespace
