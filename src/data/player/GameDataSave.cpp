#include <algorithm>

#include "data/player/BuffListForm.h"
#include "data/player/GameData.h"
#include "data/player/LevelNumber.h"
#include "data/tables/ConfigID.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "framework/core/EventID.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/FileTime.h"
#include "gameplay/actors/BuffList.h"

using namespace engine;

namespace {

namespace SaveKey {
constexpr auto IntData = "intData";
constexpr auto Weapons = "unlockWeapoin";  // Misspelt in every save there is.
constexpr auto PostponedWeapons = "notUnlockWeaponLevel";
constexpr auto Skins = "unlockSkin";
constexpr auto Motions = "unlockMotion";
constexpr auto Buffs = "buffs";
constexpr auto FreeSpins = "remainFreeSpinCount";
constexpr auto CoinPool = "freeSpinCoinPool";
constexpr auto FreeSpinCheckTime = "freeSpinCheckTime";
constexpr auto FirstLoginTime = "firstLoginTime";
}  // namespace SaveKey

}  // namespace

void GameData::Init() {
    isFirstLaunch = Preferences::GetInt("isFirstLaunch", 1) == 1;
    Preferences::SetInt("isFirstLaunch", 0);
    if (GetString(SaveKey::FirstLoginTime, "").empty()) Set(SaveKey::FirstLoginTime, FileTime::Now());
    SetToggleAudio(ToggleAudio());
    SetToggleShake(ToggleShake());
    stringdata.clear();
    Load();
    CheckUnlockWeapon();
    savedEntries = SavedEntries();  // What the start filled in goes with the next save.
}

void GameData::Load() {
    ArchiveManager::Singleton().Load(userId);
    *buffs = Get<BuffList>(SaveKey::Buffs);
    buffs->CheckBuffIsEnd();
    intData = GetIntMap(SaveKey::IntData);
    unlockWeapon = GetIntMap(SaveKey::Weapons);
    unlockSkin = GetIntMap(SaveKey::Skins);
    unlockMotion = GetIntMap(SaveKey::Motions);

    LoadFreeSpins();
    LoadLevel();
    SetGreenCoin(GetValue(EventID::DataCurGreenCoin, 0));
    LoadEquipment();
    SetEnergy(0, false);
    LoadConfigValue();
}

void GameData::LoadFreeSpins() {
    // Read here alone: a later check keeps what is in memory, or it would give back what was spent since the last save.
    // The time of the last check is saved, so that a day that turns while the game is closed counts.
    freeSpinCoinPool = GetInt(SaveKey::CoinPool, maxSpinCoinCount);
    // Never fewer than none, nor more than a day brings.
    remainFreeSpinCount = std::clamp(GetInt(SaveKey::FreeSpins, maxFreeSpinCount), 0, maxFreeSpinCount);
    stringdata[EventID::DataLoginTime] = GetString(SaveKey::FreeSpinCheckTime, "");
    UpdateFreeSpinData();
}

void GameData::LoadLevel() {
    // Levels are read from their texts, so that one beyond `int` is held at the highest level as a smaller one is.
    // A postponed one goes through the same rule as a weapon that is put off in play.
    const auto level = GetStringMap(SaveKey::IntData)[EventID::DataCurLevel];
    if (const auto read = ParseLevel(level)) intData[EventID::DataCurLevel] = PlayableLevel(*read);
    notUnlockWeaponLevel.clear();
    for (const auto& [weapon, text] : GetStringMap(SaveKey::PostponedWeapons))
        if (const auto read = ParseLevel(text)) SetUnlockWeaponLevel(weapon, *read);

    // A gold level is over once something was picked up there, or restarting the game would farm it.
    const int lootedLevel = GetValue(EventID::DataGreenCoinLevel, 0);
    if (lootedLevel > 1 && lootedLevel == GetValue(EventID::DataCurLevel, FirstLevel)) SetLevel(lootedLevel + 1);
}

void GameData::LoadEquipment() {
    const DebugTool& newSave = *DebugTool::Singleton();
    const GameDataManager& tables = GameDataManager::Instance();
    const int firstWeapon = std::max(1, newSave.weaponId);

    // An id without a row would leave the player with no weapon or no body.
    const auto equip = [this](int key, const auto& table, int defaultId) {
        const int id = GetValue(key, defaultId);
        SetValue(key, table.list.empty() || table.GetBean(id) ? id : defaultId);
    };
    equip(EventID::DataCurWeaponId, tables.t_weaponContainer, firstWeapon);
    equip(EventID::DataCurSkinId, tables.t_skinContainer, newSave.skinId);
    equip(EventID::DataCurMotionId, tables.t_motionContainer, newSave.motionId);

    SetCurWeaponUnlockLevel(GetValue(EventID::DataCurWeaponUnlockLevel, 1));
    DataCurWeaponUnlockIndex = std::clamp(GetValue(EventID::DataCurWeaponUnlockIndex, 0), 0, HighestLevel);
    SetValue(EventID::DataCurWeaponUnlockIndex, DataCurWeaponUnlockIndex);
    // Below 0 is damage: no price takes more than there is.
    SetValue(EventID::DataCurScore, std::max(0, GetValue(EventID::DataCurScore, newSave.Diamond)));

    SetUnlockWeapon(firstWeapon);
    SetUnlockSkin(newSave.skinId);
    SetUnlockMotion(newSave.motionId);
}

void GameData::LoadConfigValue() {
    maxXifuCount = GetConfigInt(ConfigID::MaxXifuCount, 0);
    weaponUnlockInterval = GetConfigInt(ConfigID::WeaponUnlockInterval, 5);
    levelMaxGreenCoin = GetConfigInt(ConfigID::LevelMaxGreenCoin, 0);
    Log::Error("max :{}", maxXifuCount);
}

void GameData::Save() {
    SetValue(EventID::DataCurWeaponUnlockIndex, DataCurWeaponUnlockIndex);
    SetValue(EventID::DataCurGreenCoin, greenCoin);
    savedEntries = SavedEntries();
    for (const auto& [key, text] : savedEntries) ArchiveManager::Singleton().Set(key, text);
    ArchiveManager::Singleton().Save(userId);
    // Tests, and whoever reads the log, wait for the store of this number before they call the save safe.
    Log::Info("The progress is handed over as store {}", Preferences::HandedOver());
}

GameData::Entries GameData::SavedEntries() const {
    IntMap values = intData;
    values[EventID::DataCurWeaponUnlockIndex] = DataCurWeaponUnlockIndex;
    values[EventID::DataCurGreenCoin] = greenCoin;
    const auto text = [](const auto& value) { return SaveText::Form<std::decay_t<decltype(value)>>::Write(value); };
    const auto checkTime = stringdata.find(EventID::DataLoginTime);
    return {
        {SaveKey::FreeSpins, text(remainFreeSpinCount)},
        {SaveKey::CoinPool, text(freeSpinCoinPool)},
        {SaveKey::FreeSpinCheckTime, checkTime == stringdata.end() ? "" : checkTime->second},
        {SaveKey::Buffs, text(*buffs)},
        {SaveKey::IntData, text(values)},
        {SaveKey::Weapons, text(unlockWeapon)},
        {SaveKey::PostponedWeapons, text(notUnlockWeaponLevel)},
        {SaveKey::Skins, text(unlockSkin)},
        {SaveKey::Motions, text(unlockMotion)},
    };
}

bool GameData::HasUnsavedChanges() const { return SavedEntries() != savedEntries; }
