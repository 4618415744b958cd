#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Text.h"
#include "gameplay/actors/Weapon.h"
#include "support/ArenaTest.h"

namespace {

constexpr int Shares = 6;  ///< The zones are dealt out to this many tests, which can run side by side.
constexpr double PatienceSeconds = 600;

class EveryZoneTest : public ArenaTest, public testing::WithParamInterface<int> {
protected:
    /// By touches alone, continuing after any death; with the given weapon, or with the one the player holds.
    void ExpectBotWins(const std::string& zones, int weaponId = 0) {
        BuildLevel(zones);
        if (weaponId > 0) {
            GameData::Singleton().SetValue(EventID::DataCurWeaponId, weaponId);
            ThePlayer().CheckSwitchSkinOrWeapon();
        }
        const int level = game.curLevelId;
        const int held = ThePlayer().weapon->weaponId;
        bool changed = false;
        ASSERT_TRUE(BotUntil(
            [&] {
                changed |= game.state == BattleState::Running && ThePlayer().weapon->weaponId != held;
                return game.curLevelId > level;
            },
            PatienceSeconds))
            << zones << ": stuck in sub-level " << game.curLevelIndex << " with weapon " << held << ": "
            << Game().State();
        EXPECT_FALSE(changed) << zones << " was played with another weapon than " << held;
        Play("bot 0");
    }
};

TEST_P(EveryZoneTest, TheBotWinsItAsTheFirstSecondAndThirdSubLevel) {
    Game();
    for (const t_zoneBean& zone : GameDataManager::Instance().t_zoneContainer.list)
        if (zone.m_t_id % Shares == GetParam()) ExpectBotWins(fmt::format("{0},{0},{0}", zone.m_name));
}

INSTANTIATE_TEST_SUITE_P(Share, EveryZoneTest, testing::Range(0, Shares));

/// Every weapon plays its own way, and each of them must be able to clear every zone. The shovel is the one above.
class EveryZoneWithEachWeapon : public EveryZoneTest {};

TEST_P(EveryZoneWithEachWeapon, TheBotWinsEveryZoneWithIt) {
    Game();
    const int weaponId = GetParam();
    GameData::Singleton().UnlockAllWeapon();
    for (const t_zoneBean& zone : GameDataManager::Instance().t_zoneContainer.list)
        ExpectBotWins(zone.m_name, weaponId);
}

INSTANTIATE_TEST_SUITE_P(Weapon, EveryZoneWithEachWeapon, testing::Range(2, 7));

/// They are built as normal levels here, where a fall does not count as a pass.
TEST_F(EveryZoneTest, TheBotCrossesEachGoldZone) {
    Game();
    for (const int row : {ConfigID::GoldLevelsBelowCap, ConfigID::GoldLevelsAtCap})
        for (const std::string& zone : engine::Split(GameData::GetConfigText(row), ',')) ExpectBotWins(zone);
}

}  // namespace
