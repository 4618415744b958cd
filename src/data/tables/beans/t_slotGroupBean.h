#pragma once

#include "data/tables/Bean.h"

/// A set-up of the slot machine.
struct t_slotGroupBean : TableRow {
    static constexpr TableKey Table{"slotGroup", 0x6CF82C5B};

    int m_t_id = 0;
    std::vector<int> m_iconList;  ///< Ids of the symbols on the reels.
    std::vector<int> m_rewardList;
    int m_maxReward = 0;
    std::vector<int> m_weight;  ///< Draw weights of the outcomes.

    void Columns(auto& column) {
        column("t_id", m_t_id)("iconList", m_iconList)("rewardList", m_rewardList)("maxReward", m_maxReward);
        column("weight", m_weight);
    }
};
