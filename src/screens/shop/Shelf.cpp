/*
 * Lets the shop handle three kinds of goods through one interface. The kind picks an entry of
 * Ledgers for the player's data and, through ReadTable, one of three table containers. Nothing is
 * cached, so an unlock or a change of equipment shows in the next call.
 */
#include "screens/shop/Shelf.h"

#include <array>

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "framework/core/EventID.h"
#include "framework/tuning/DebugTool.h"

namespace {

/// Where the player's data keeps one kind of goods.
struct Ledger {
    int equippedKey;
    bool (GameData::*isOwned)(int) const;
    void (GameData::*unlock)(int);
};

/// By `Shelf::Kind`.
constexpr auto Ledgers = std::to_array<Ledger>({
    {EventID::DataCurWeaponId, &GameData::IsUnlockWeapon, &GameData::SetUnlockWeapon},
    {EventID::DataCurSkinId, &GameData::IsUnlockSkin, &GameData::SetUnlockSkin},
    {EventID::DataCurMotionId, &GameData::IsUnlockMotion, &GameData::SetUnlockMotion},
});

// The containers differ in type, so `read` is a generic lambda that is compiled for each of them.
// Its result type must be the same for all three, which is why Find spells it out.
template <class Reader>
auto ReadTable(Shelf::Kind kind, Reader read) {
    const GameDataManager& tables = GameDataManager::Instance();
    if (kind == Shelf::Weapons) return read(tables.t_weaponContainer);
    if (kind == Shelf::Skins) return read(tables.t_skinContainer);
    return read(tables.t_motionContainer);
}

}  // namespace

int Shelf::Count() const {
    return ReadTable(kind, [](const auto& table) { return static_cast<int>(table.list.size()); });
}

std::optional<Shelf::Item> Shelf::Find(int id) const {
    return ReadTable(kind, [id](const auto& table) -> std::optional<Item> {
        const auto* row = table.GetBean(id);
        if (!row) return {};
        Item item{row->m_icon, {}};
        // Compiled only for rows that have an m_coin field. For the others the price stays empty,
        // and BuyWithGold then refuses the item.
        if constexpr (requires { row->m_coin; }) item.price = row->m_coin;
        return item;
    });
}

bool Shelf::IsOwned(int id) const { return (GameData::Singleton().*Ledgers[kind].isOwned)(id); }

void Shelf::Unlock(int id) const { (GameData::Singleton().*Ledgers[kind].unlock)(id); }

bool Shelf::CanEquip() const { return kind != Weapons || DebugTool::Singleton()->UseOldUnlockWeapon; }

// Gives 0 when nothing has been equipped yet, which is no item's id.
int Shelf::EquippedId() const { return GameData::Singleton().GetValue(Ledgers[kind].equippedKey, 0); }

void Shelf::Equip(int id) const { GameData::Singleton().SetValue(Ledgers[kind].equippedKey, id); }
