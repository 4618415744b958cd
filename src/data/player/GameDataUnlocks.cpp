/*
 * Tracks which weapons, skins and motions are unlocked and works out which weapon comes next.
 * CheckUnlockWeapon builds notUnlockWeaponList from the weapon table and the unlock map, so Init
 * runs it after Load has filled the map and the level. A level in notUnlockWeaponLevel takes
 * precedence over the table's in GetUnlockWeaponLevel. SetUnlockWeapon keeps the map, the list and
 * the postponed levels in step.
 */
#include <algorithm>

#include "data/player/GameData.h"
#include "data/player/LevelNumber.h"
#include "data/player/Sums.h"
#include "data/tables/GameDataManager.h"
#include "framework/core/EventID.h"
#include "framework/tuning/DebugTool.h"

namespace {

constexpr int Unlocked = 1;

bool IsUnlocked(const std::map<int, int>& unlocks, int id) {
    const auto found = unlocks.find(id);
    return found != unlocks.end() && found->second == Unlocked;
}

const Container<t_weaponBean>& Weapons() { return GameDataManager::Instance().t_weaponContainer; }

}  // namespace

bool GameData::IsUnlockWeapon(int id) const { return IsUnlocked(unlockWeapon, id); }
bool GameData::IsUnlockSkin(int id) const { return IsUnlocked(unlockSkin, id); }
bool GameData::IsUnlockMotion(int id) const { return IsUnlocked(unlockMotion, id); }

void GameData::SetUnlockSkin(int id) { unlockSkin[id] = Unlocked; }

void GameData::SetUnlockMotion(int id) { unlockMotion[id] = Unlocked; }

void GameData::SetUnlockWeapon(int id) {
    unlockWeapon[id] = Unlocked;
    // The list holds pointers into the weapon table; the projection compares the id of the row
    // behind each.
    const auto listed = std::ranges::find(notUnlockWeaponList, id, &t_weaponBean::m_t_id);
    if (listed != notUnlockWeaponList.end()) notUnlockWeaponList.erase(listed);
    notUnlockWeaponLevel.erase(id);
}

void GameData::CheckUnlockWeapon() {
    const DebugTool& debug = *DebugTool::Singleton();
    const int level = GetValue(EventID::DataCurLevel, 0);
    notUnlockWeaponList.clear();
    for (const t_weaponBean& weapon : Weapons().list) {
        // The weapon is listed first and SetUnlockWeapon takes it out again if it is due. The loop
        // walks the table, so that erasure does not disturb it.
        if (!IsUnlockWeapon(weapon.m_t_id)) notUnlockWeaponList.push_back(&weapon);
        // The level must be passed, not just reached: at level 5 a weapon of level 4 is earned,
        // one of level 5 is not.
        const bool isEarned = !debug.UseOldUnlockWeapon && weapon.m_unlockLevel < level;
        if (isEarned || (debug.IsDebug && debug.IsUnlockAllWeapon)) SetUnlockWeapon(weapon.m_t_id);
    }
}

void GameData::UnlockAllWeapon() {
    notUnlockWeaponList.clear();
    for (const t_weaponBean& weapon : Weapons().list) SetUnlockWeapon(weapon.m_t_id);
}

void GameData::SetUnlockWeaponLevel(int id, int level) {
    const auto postponed = PostponedLevel(level);
    // A level of 0 or less leaves an earlier postponement as it was.
    if (id > 0 && postponed) notUnlockWeaponLevel[id] = *postponed;
}

int GameData::GetUnlockWeaponLevel(int id) const {
    if (notUnlockWeaponLevel.contains(id)) return notUnlockWeaponLevel.at(id);
    const t_weaponBean* weapon = Weapons().GetBean(id);
    return weapon ? weapon->m_unlockLevel : -1;
}

int GameData::GetUnlockWeaponMaxLevel() const {
    // With nothing postponed, the last row stands for the highest level, which holds only while
    // the table is in rising order.
    if (notUnlockWeaponLevel.empty()) return Weapons().list.empty() ? 0 : Weapons().list.back().m_unlockLevel;
    int highest = 0;
    for (const auto& [weapon, level] : notUnlockWeaponLevel) highest = std::max(highest, level);
    return highest;
}

int GameData::GetPreUnlockWeaponLevel(int id) const {
    // A weapon put off to level 20 with an interval of 5 starts from 15. Any other starts from the
    // level of the row whose id is one lower, or from 0 without such a row.
    if (notUnlockWeaponLevel.contains(id)) return CappedDifference(GetUnlockWeaponLevel(id), weaponUnlockInterval);
    const t_weaponBean* before = Weapons().GetBean(CappedDifference(id, 1));
    return before ? before->m_unlockLevel : 0;
}

const t_weaponBean* GameData::GetNextUnlcokWeapon() const {
    const int lastPassed = GetValue(EventID::DataCurLevel, 0) - 1;
    const t_weaponBean* next = nullptr;
    for (const t_weaponBean* weapon : notUnlockWeaponList) {
        const int level = GetUnlockWeaponLevel(weapon->m_t_id);
        // At level 8 the last passed level is 7, so of weapons at 5, 7 and 10 the one at 7 is
        // chosen. On a tie the earlier in the list stays.
        if (level >= lastPassed && (!next || level < GetUnlockWeaponLevel(next->m_t_id))) next = weapon;
    }
    return next;
}

const t_weaponBean* GameData::GetNextUnlcokWeaponOld() {
    if (notUnlockWeaponList.empty()) return nullptr;
    const int lastPassed = GetValue(EventID::DataCurLevel, 0) - 1;
    // A reference, so a reset to 0 below also changes the index that is saved.
    int& index = DataCurWeaponUnlockIndex;
    const bool isListed = index >= 0 && index < std::ssize(notUnlockWeaponList);
    if (!isListed || notUnlockWeaponList[index]->m_unlockLevel > lastPassed) index = 0;
    return notUnlockWeaponList[index];
}
