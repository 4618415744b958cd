#pragma once

#include "data/tables/Bean.h"

/// A single tuning value. `ConfigID` names the rows.
struct t_anythingBean : TableRow {
    static constexpr TableKey Table{"anything", 0x75053C4B};

    int m_t_id = 0;
    float m_value = 0;
    std::string m_text;

    void Columns(auto& column) { column("t_id", m_t_id)("value", m_value)("text", m_text); }
};
