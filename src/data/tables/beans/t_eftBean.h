#pragma once

#include "data/tables/Bean.h"

/// An effect that can be played by id.
struct t_eftBean : TableRow {
    static constexpr TableKey Table{"eft", 0x11C60B15};

    int m_t_id = 0;
    std::string m_name;  ///< Template under "Prefab/Effect/".
    float m_time = 0;    ///< Seconds it lives.
    int m_coin = 0;

    void Columns(auto& column) { column("t_id", m_t_id)("name", m_name)("time", m_time)("coin", m_coin); }
};
