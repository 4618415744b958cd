#pragma once

#include "data/tables/Bean.h"

/// A look for the player that the shop sells.
struct t_skinBean : TableRow {
    static constexpr TableKey Table{"skin", 0x4DFA9C60};

    int m_t_id = 0;
    std::string m_model;
    std::string m_icon;
    int m_coin = 0;  ///< Price in gold.

    void Columns(auto& column) { column("t_id", m_t_id)("model", m_model)("icon", m_icon)("coin", m_coin); }
};
