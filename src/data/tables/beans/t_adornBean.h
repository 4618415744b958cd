#pragma once

#include "data/tables/Bean.h"

/// A decoration that can stand on a level node.
struct t_adornBean : TableRow {
    static constexpr TableKey Table{"adorn", 0x40C4A0FA};

    int m_t_id = 0;
    std::string m_name;  ///< Template under "Adorn/".
    int m_startLevel = 0;
    int m_endLevel = 0;
    int m_x = 0;  ///< Width of its footprint.
    int m_y = 0;  ///< Depth of its footprint.

    void Columns(auto& column) {
        column("t_id", m_t_id)("name", m_name)("startLevel", m_startLevel)("endLevel", m_endLevel)("x", m_x)("y", m_y);
    }
};
