/*
 * Holds the player's values and passes on their changes. Numbers live in `intData` under event
 * ids: the adding, subtracting and raising methods end in `SetValue`, which stores and then
 * dispatches the key as an event. Gold, green coins, free spins and combos also send messages to
 * the windows that show them. The tuning getters at the end keep no state and read rows of the
 * `t_anything` table.
 */
#include "data/player/GameData.h"

#include "data/player/Sums.h"
#include "data/tables/GameDataManager.h"
#include "framework/core/EventDispatcher.h"
#include "framework/tuning/FileTime.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/actors/Player.h"

namespace {

void Announce(int event) { EventDispatcher::Singleton().DispatchEvent(event); }

void Tell(const PackageComNamePair& window, int message, const std::any& payload = {}) {
    UIManager::Singleton().SendWindowMessage(window.comName, message, payload);
}

}  // namespace

// Constructor and destructor are defined here because the header only declares `BuffList`, and
// `unique_ptr` needs the complete type to delete it.
GameData::GameData() : buffs(std::make_unique<BuffList>()) {}
GameData::~GameData() = default;

// Values

int GameData::GetValue(int key, int defaultValue) const {
    const auto found = intData.find(key);
    return found == intData.end() ? defaultValue : found->second;
}

void GameData::SetValue(int key, int value) {
    // Stored first, so that a listener that reads the key sees the new value. The event goes out
    // even when the value is the same as before.
    intData[key] = value;
    Announce(key);
}

void GameData::AddValue(int key, int value) { SetValue(key, CappedSum(GetValue(key, 0), value)); }
void GameData::SubValue(int key, int value) { SetValue(key, CappedDifference(GetValue(key, 0), value)); }

// A key without a value counts as 0, so a negative value is not stored for it. An equal value
// gives false and no event.
bool GameData::MaxValue(int key, int value) {
    const bool isHigher = GetValue(key, 0) < value;
    if (isHigher) SetValue(key, value);
    return isHigher;
}

void GameData::SetLevel(int level) { SetValue(EventID::DataCurLevel, level); }
void GameData::SetCurWeaponUnlockLevel(int level) { SetValue(EventID::DataCurWeaponUnlockLevel, level); }

void GameData::SetValue(int key, std::string value) { stringdata[key] = std::move(value); }

std::optional<std::string> GameData::GetStringValue(int key) const {
    const auto found = stringdata.find(key);
    return found == stringdata.end() ? std::nullopt : std::optional(found->second);
}

// Currencies

void GameData::AddGold(int value) {
    // Counts what the run has earned, not what is left: `SubGold` does not lower it, so 100 gained
    // and 30 spent still leave 100 here.
    oneGameGold = CappedSum(oneGameGold, value);
    AddValue(EventID::DataCurScore, value);
    AnnounceGold();
}

void GameData::SubGold(int value) {
    SubValue(EventID::DataCurScore, value);
    AnnounceGold();
}

// Called once the new total is stored. `SetValue` has by then dispatched `DataCurScore`, so
// `ChangeGold` is a second event for the same change.
void GameData::AnnounceGold() const {
    Tell(WinResConfig::MainWindow, MainMessage::Gold, GetValue(EventID::DataCurScore, 0));
    Announce(EventID::ChangeGold);
}

void GameData::SetGreenCoin(int value) {
    // 120 becomes 99 and -5 becomes 0; both windows are sent the clamped number.
    greenCoin = std::clamp(value, 0, MaxGreenCoin);
    Tell(WinResConfig::MainWindow, MainMessage::GreenCoin, greenCoin);
    Tell(WinResConfig::SlotWindow, SlotMessage::GreenCoin, greenCoin);
    Announce(EventID::DataCurGreenCoin);
}

void GameData::SetRemainFreeSpinCount(int value) {
    remainFreeSpinCount = value;
    Tell(WinResConfig::SlotWindow, SlotMessage::FreeSpins);
}

void GameData::UpdateFreeSpinData() {
    const auto lastCheck = engine::ParseNumber<std::int64_t>(stringdata[EventID::DataLoginTime]);
    const bool isNewDay = lastCheck && Tools::IsCrossDay(FileTime::ToWallTime(*lastCheck));
    // With 2 spins left, a call on the same day keeps 2 and one on another day gives 5. A time
    // that does not parse also keeps the count. The slot window is told in each case.
    SetRemainFreeSpinCount(isNewDay ? maxFreeSpinCount : remainFreeSpinCount);
    stringdata[EventID::DataLoginTime] = std::to_string(FileTime::Now());
}

// The current run

void GameData::SetEnergy(float value, bool isAnim) {
    Player* player = Player::Singleton();
    // Under infinite energy the value may rise above `FullEnergy` but not fall below it. Without a
    // player the value is stored as given.
    energy = player && player->isInfEnergy ? std::max(value, Player::FullEnergy) : value;
    if (player) player->SetEnergy(energy, isAnim);
}

void GameData::AddCombo(int count) {
    comboCount = CappedSum(comboCount, count);
    // Raised with each gain, so a combo that is still running already counts: gains of 3 and 4
    // make the best at least 7.
    oneGameMaxCombo = std::max(oneGameMaxCombo, comboCount);
    Tell(WinResConfig::MainWindow, MainMessage::Combo, comboCount);
}

// Takes the maximum once more before clearing, since `comboCount` is public and can be set without
// `AddCombo`. The main window is not told.
void GameData::ResetCombo() {
    oneGameMaxCombo = std::max(oneGameMaxCombo, comboCount);
    comboCount = 0;
}

void GameData::UpdateMaxCombo(int combo) { MaxValue(EventID::DataMaxCombo, combo); }

void GameData::ResetOneGameData() {
    // A combo still running when the last run ended would otherwise go on in this one and count as its best.
    comboCount = 0;
    oneGameMaxCombo = 0;
    SetValue(EventID::DataOneGameKillMonster, 0);
    oneGameGold = 0;
}

// Tuning values

const t_anythingBean* GameData::GetConfigBean(int id) {
    return GameDataManager::Instance().t_anythingContainer.GetBean(id);
}

float GameData::GetConfig(int id, int defaultValue) {
    const t_anythingBean* row = GetConfigBean(id);
    // The default stands in for a missing row only; a row that holds 0 gives 0.
    return row ? row->m_value : static_cast<float>(defaultValue);
}

int GameData::GetConfigInt(int id, int defaultValue) {
    // In double, because a float cannot hold `INT_MAX` exactly and the clamp would let through a
    // value too large to convert. 7.9 gives 7, -7.9 gives -7 and 1e10 gives `INT_MAX`; NaN has no
    // place in a range, so it gives the default.
    const double value = GetConfig(id, defaultValue);
    return std::isnan(value) ? defaultValue : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::string GameData::GetConfigText(int id) {
    const t_anythingBean* row = GetConfigBean(id);
    return row ? row->m_text : "";
}
