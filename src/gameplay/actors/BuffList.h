#pragma once

#include <vector>

#include "gameplay/actors/BuffItem.h"

/// The running buffs, at most one of each kind. They run on the wall clock and are part of the save.
class BuffList {
public:
    std::vector<BuffItem> items;  ///< In the order they were added.

    /// Starts the catalogue's buff of that kind and announces it, unless it is running.
    void AddBuff(BuffType type);
    void RemoveBuff(BuffType type);
    /// Drops the buffs whose time is up, without announcing it.
    void CheckBuffIsEnd();
    /// Announces every running buff again.
    void DispathAllBuff() const;

    bool ContainBuff(BuffType type) const { return GetBuffItem(type) != nullptr; }
    const BuffItem* GetBuffItem(BuffType type) const;
    /// A weighted pick among the catalogue's buffs that are not running; nothing when all are.
    const BuffItem* GetRandomBuff() const;
};
