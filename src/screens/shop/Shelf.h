#pragma once

#include <optional>
#include <string>

/// One kind of goods in the shop: its table, and what the player owns and wears of it. Ids run from 1 without gaps.
struct Shelf {
    enum Kind { Weapons, Skins, Motions };

    struct Item {
        std::string icon;
        std::optional<int> price;  ///< In gold, which cannot buy weapons.
    };

    Kind kind;

    int Count() const;
    /// Nothing when the table has no such row.
    std::optional<Item> Find(int id) const;

    bool IsOwned(int id) const;
    void Unlock(int id) const;

    /// In the new unlock flow, only the lucky wheel equips weapons.
    bool CanEquip() const;
    int EquippedId() const;
    void Equip(int id) const;
};
