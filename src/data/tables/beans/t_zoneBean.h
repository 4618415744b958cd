#pragma once

#include "data/tables/Bean.h"

/// A sub-level that generated levels can draw.
struct t_zoneBean : TableRow {
    static constexpr TableKey Table{"zone", 0x438B9673};

    int m_t_id = 0;
    int m_weight = 0;
    std::string m_name;  ///< Template under "Prefab/Level/".
    int m_hard = 0;      ///< Difficulty.
    int m_adornCount = 0;

    void Columns(auto& column) {
        column("t_id", m_t_id)("weight", m_weight)("name", m_name)("hard", m_hard)("adornCount", m_adornCount);
    }
};
