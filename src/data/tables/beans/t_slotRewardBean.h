#pragma once

#include "data/tables/Bean.h"

/// The prize of one outcome of the slot machine.
struct t_slotRewardBean : TableRow {
    static constexpr TableKey Table{"slotReward", 0x77903202};

    int m_t_id = 0;
    PropValue m_reward;  ///< The first `count` is the number of green coins.

    void Columns(auto& column) { column("t_id", m_t_id)("reward", m_reward); }
};
