/*
 * Drives the player's data through starts, saves, currency changes, weapon unlocks and the daily
 * free spins, and reads the results back from the same object. The data and debug settings come
 * from the fixture, and many expected numbers rest on its tables and defaults. Init reads what was
 * stored, so the tests about later starts call Save first. Steps within a test build on each other
 * and cannot be reordered freely.
 */
#include <functional>

#include "data/player/PlayerDataTest.h"
#include "data/tables/GameDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/device/Haptics.h"
#include "engine/device/Preferences.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/BuffList.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using GameDataTest = PlayerDataTest;

TEST_F(GameDataTest, AFirstStartTakesItsDefaultsFromTheScene) {
    debug.weaponId = 0;
    data.Init();

    EXPECT_TRUE(data.isFirstLaunch);
    EXPECT_EQ(data.GetValue(EventID::DataCurScore, 0), 900000);
    EXPECT_EQ(data.GetValue(EventID::DataCurWeaponId, 0), 1);
    EXPECT_EQ(data.GetValue(EventID::DataCurSkinId, 0), 2);
    EXPECT_EQ(data.GetValue(EventID::DataCurLevel, -1), -1);
    EXPECT_TRUE(data.IsUnlockWeapon(1) && data.IsUnlockSkin(2) && data.IsUnlockMotion(1));
    EXPECT_FALSE(data.IsUnlockWeapon(2) || data.IsUnlockSkin(1) || data.IsUnlockMotion(2));
    EXPECT_EQ(data.RemainFreeSpinCount(), 5);
    EXPECT_EQ(data.freeSpinCoinPool, 10);
    EXPECT_EQ(data.weaponUnlockInterval, 5);

    // No Save comes between the two, so the first Init is enough to end the first launch.
    data.Init();
    EXPECT_FALSE(data.isFirstLaunch);
}

TEST_F(GameDataTest, StoredSettingsTakeEffectAtTheStart) {
    Preferences::SetInt("toggleAudio", 7);
    Preferences::SetInt("toggleShake", 0);
    data.Init();
    // The stored 7 is not a valid switch value and is written back as 0. The fallback of -1 shows
    // that the key itself was rewritten and not merely absent.
    EXPECT_EQ(Preferences::GetInt("toggleAudio", -1), 0);
    EXPECT_EQ(Audio::MasterVolume(), 0);
    EXPECT_FALSE(Haptics::IsEnabled());
}

TEST_F(GameDataTest, CurrenciesAreAnnouncedAndNeverWrap) {
    std::vector<int> events;
    for (const int event : {EventID::DataCurScore, EventID::ChangeGold, EventID::DataCurGreenCoin})
        EventDispatcher::Singleton().AddListener(event, {this, [&](int id, const std::any&) { events.push_back(id); }});

    data.AddGold(30);
    data.SubGold(50);
    data.SetGreenCoin(150);
    // Each change of gold sends two events, and the green coins send one.
    EXPECT_THAT(events, ElementsAre(1003, 423, 1003, 423, 1017));
    // Gold may go below zero: 30 - 50 gives -20. The gold of the run counts only what was gained
    // and stays at 30.
    EXPECT_EQ(data.GetValue(EventID::DataCurScore, 0), -20);
    EXPECT_EQ(data.oneGameGold, 30);
    EXPECT_EQ(data.GreenCoin(), 99);
    data.SetGreenCoin(-3);
    EXPECT_EQ(data.GreenCoin(), 0);

    // From -20 this would pass below the smallest int, so the result has to stop there.
    data.SubGold(INT_MAX);
    EXPECT_EQ(data.GetValue(EventID::DataCurScore, 0), INT_MIN);
    // Three rounds are needed: from INT_MIN the first gives -1, the second INT_MAX - 1, and only
    // the third would overflow. The gold of the run, at 30, already reaches its limit in the
    // first.
    for (int i = 0; i < 3; ++i) data.AddGold(INT_MAX);
    EXPECT_EQ(data.GetValue(EventID::DataCurScore, 0), INT_MAX);
    EXPECT_EQ(data.oneGameGold, INT_MAX);
}

TEST_F(GameDataTest, WhatIsGainedOrSpentIsAChangeToSaveAndWhatChangesNothingIsNot) {
    // The buff steps below need a configured buff to add.
    Make(R"({"components": {"BuffConfig": {"items": [{"type": "speedup", "time": 60, "weight": 1}]}}})");
    data.Init();
    EXPECT_FALSE(data.HasUnsavedChanges()) << "the start";

    // The order matters: the last entry edits the first buff in the list, which an earlier entry
    // has added.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"gold", [&] { data.AddGold(5); }},
        {"a price", [&] { data.SubGold(5); }},
        {"green coins", [&] { data.SetGreenCoin(data.GreenCoin() + 3); }},
        {"a free spin", [&] { data.SetRemainFreeSpinCount(data.RemainFreeSpinCount() - 1); }},
        {"a skin", [&] { data.SetUnlockSkin(3); }},
        {"a dance", [&] { data.SetUnlockMotion(2); }},
        {"a weapon", [&] { data.SetUnlockWeapon(2); }},
        {"a weapon put off", [&] { data.SetUnlockWeaponLevel(3, 30); }},
        {"the wheel's weapon", [&] { data.SetValue(EventID::DataCurWeaponId, 3); }},
        {"a buff", [&] { data.buffs->AddBuff(BuffType::speedup); }},
        // Saved values that are changed from outside this class
        {"the weapon offer's step", [&] { ++data.DataCurWeaponUnlockIndex; }},
        {"a free spin's prize at the green-coin cap", [&] { data.freeSpinCoinPool -= 2; }},
        {"the developer panel's pool", [&] { data.freeSpinCoinPool = 40; }},
        {"a buff changed in the list itself", [&] { data.buffs->items.front().endTime -= 1; }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(data.HasUnsavedChanges()) << what;
        // Saving after each change means that the next one has to be noticed by itself.
        data.Save();
        EXPECT_FALSE(data.HasUnsavedChanges()) << what;
    }

    // These calls set what already holds. They are checked together, so a failure does not say
    // which of them counted as a change.
    data.SetUnlockSkin(3);
    data.SetUnlockWeapon(1);
    data.SetUnlockWeaponLevel(3, 30);
    data.SetValue(EventID::DataCurWeaponId, 3);
    data.SetGreenCoin(data.GreenCoin());
    data.buffs->AddBuff(BuffType::speedup);
    data.freeSpinCoinPool = 40;
    EXPECT_FALSE(data.HasUnsavedChanges());
}

TEST_F(GameDataTest, TheBestComboBelongsToItsOwnRun) {
    data.AddCombo(3);
    data.ResetCombo();
    data.AddCombo(2);
    EXPECT_EQ(data.oneGameMaxCombo, 3);

    // A combo of 2 is still open when the run is reset. Closing it afterwards must not carry it
    // into the new run as its best.
    data.ResetOneGameData();
    data.ResetCombo();
    EXPECT_EQ(data.oneGameMaxCombo, 0);
}

TEST_F(GameDataTest, WeaponsUnlockAtTheStartOnlyInTheNewFlowOrByTheDebugSwitch) {
    // Moves to a level, applies the unlock rules and returns how many weapons are still locked.
    const auto lockedAt = [this](int level) {
        data.SetLevel(level);
        data.CheckUnlockWeapon();
        return data.notUnlockWeaponList.size();
    };
    data.Init();
    EXPECT_EQ(lockedAt(11), 3);
    debug.UseOldUnlockWeapon = false;
    // One level makes the difference here: passing from 10 to 11 opens one more weapon.
    EXPECT_EQ(lockedAt(10), 2);
    EXPECT_EQ(lockedAt(11), 1);
    debug.IsUnlockAllWeapon = true;
    // At level 1 the level itself opens nothing further, so the switch alone accounts for the
    // empty list.
    EXPECT_EQ(lockedAt(1), 0);
}

TEST_F(GameDataTest, TheNextOfferIsTheSoonestWeaponNotPassedBy) {
    data.Init();
    data.SetLevel(6);
    data.SetUnlockWeaponLevel(2, 0);
    EXPECT_EQ(data.GetNextUnlcokWeapon()->m_t_id, 2);
    EXPECT_EQ(data.GetUnlockWeaponMaxLevel(), 20);
    // Weapon 2 is still the offer at level 6 but has been passed by at 7, where weapon 3 takes its
    // place.
    data.SetLevel(7);
    EXPECT_EQ(data.GetNextUnlcokWeapon()->m_t_id, 3);
    EXPECT_EQ(data.GetPreUnlockWeaponLevel(3), 5);

    data.SetUnlockWeaponLevel(2, 10);
    EXPECT_EQ(data.GetNextUnlcokWeapon()->m_t_id, 2) << "of two at one level, the first in the table";
    EXPECT_EQ(data.GetPreUnlockWeaponLevel(2), 5);
    EXPECT_EQ(data.GetUnlockWeaponMaxLevel(), 10);

    data.DataCurWeaponUnlockIndex = 1;
    EXPECT_EQ(data.GetNextUnlcokWeaponOld()->m_t_id, 2) << "weapon 3 is out of reach";

    data.UnlockAllWeapon();
    // With nothing left to unlock the result is null, so callers have to test it before use.
    EXPECT_FALSE(data.GetNextUnlcokWeapon());
    EXPECT_EQ(data.GetUnlockWeaponLevel(2), 5);
    EXPECT_EQ(data.GetUnlockWeaponLevel(9), -1);
}

TEST_F(GameDataTest, TheLockedWeaponsOutliveASecondLoadOfTheTables) {
    LoadTable("weapon", "t_id,unlockLevel,model\n1,0,shovel\n2,5,hammer\n3,10,magnet");
    data.Init();
    // Points into the table as first loaded, and has to stay readable after the second load
    // replaces the rows.
    const t_weaponBean* magnet = GameDataManager::Instance().t_weaponContainer.GetBean(3);

    LoadTable("weapon", "t_id,unlockLevel,model\n1,0,axe\n7,40,fan\n8,50,drum\n9,60,bell");
    EXPECT_EQ(magnet->m_model, "magnet");
    std::vector<std::string> locked;
    for (const t_weaponBean* weapon : data.notUnlockWeaponList) locked.push_back(weapon->m_model);
    EXPECT_THAT(locked, ElementsAre("hammer", "magnet"));

    // Until this call the list keeps the old rows. It is then rebuilt from the new table, where
    // fan has the lowest level of the locked weapons, 40.
    data.CheckUnlockWeapon();
    EXPECT_EQ(data.GetNextUnlcokWeapon()->m_model, "fan");
}

TEST_F(GameDataTest, FreeSpinsComeBackOnANewLocalDayAndACheckRollsNothingBack) {
    constexpr double Hour = 3600;
    // The sign is reversed in this notation, so -9 means nine hours ahead of UTC. The C library
    // takes up the new zone at tzset.
    setenv("TZ", "AHEAD-9", 1);
    tzset();
    Clock::SkipWallClock(4 * Hour);  // 01:00 here, and still the day before in UTC.
    data.Init();
    data.Save();
    data.SetRemainFreeSpinCount(1);
    data.freeSpinCoinPool = 3;

    // The saved values are still 5 and 10, so a check that reloaded them would undo the spin and
    // the pool.
    data.UpdateFreeSpinData();
    EXPECT_EQ(data.RemainFreeSpinCount(), 1);
    EXPECT_EQ(data.freeSpinCoinPool, 3);

    data.Save();
    // It is now 23:00 on the same local day, while the UTC date has moved on. A comparison of UTC
    // dates would refill the spins here.
    Clock::SkipWallClock(22 * Hour);
    data.Init();
    EXPECT_EQ(data.RemainFreeSpinCount(), 1);

    data.Save();
    // Now it is 01:00 on the next local day, with no change of date in UTC. The spins return to 5,
    // but the coin pool keeps its 3.
    Clock::SkipWallClock(2 * Hour);
    data.Init();
    EXPECT_EQ(data.RemainFreeSpinCount(), 5);
    EXPECT_EQ(data.freeSpinCoinPool, 3);
}

}  // namespace
