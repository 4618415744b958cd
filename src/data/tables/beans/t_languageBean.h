#pragma once

#include "data/tables/Bean.h"

/// A text in English and in Chinese.
struct t_languageBean : TableRow {
    static constexpr TableKey Table{"language", 0x27F14135};

    int m_t_id = 0;
    std::string m_en;
    std::string m_ch;

    void Columns(auto& column) { column("t_id", m_t_id)("en", m_en)("ch", m_ch); }
};
