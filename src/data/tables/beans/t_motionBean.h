#pragma once

#include "data/tables/Bean.h"

/// A victory motion that the shop sells.
struct t_motionBean : TableRow {
    static constexpr TableKey Table{"motion", 0x7E7D1433};

    int m_t_id = 0;
    std::string m_animName;
    std::string m_icon;
    int m_coin = 0;  ///< Price in gold.

    void Columns(auto& column) { column("t_id", m_t_id)("animName", m_animName)("icon", m_icon)("coin", m_coin); }
};
