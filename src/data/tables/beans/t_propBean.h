/*
 * One row of the prop table, with single values, lists and a `PropValue`, all offered to a visitor
 * through `Columns`.
 */
#pragma once

#include "data/tables/Bean.h"

/// An item. Part of the format; the game has no use for it.
struct t_propBean : TableRow {
    static constexpr TableKey Table{"prop", 0x713F45A6};

    int m_t_id = 0;
    // A number here, as is `m_desc`, whereas `m_icon` and `m_stringValues` hold their text
    // directly.
    int m_name = 0;
    int m_type = 0;
    int m_type1 = 0;
    std::string m_icon;
    std::vector<float> m_values;
    std::string m_stringValues;
    int m_desc = 0;
    int m_useType = 0;
    std::vector<int> m_buff;
    PropValue m_package;

    void Columns(auto& column) {
        column("t_id", m_t_id)("name", m_name)("type", m_type)("type1", m_type1)("icon", m_icon)("values", m_values);
        column("stringValues", m_stringValues)("desc", m_desc)("useType", m_useType)("buff", m_buff);
        column("package", m_package);
    }
};
