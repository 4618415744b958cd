#pragma once

#include "data/tables/Bean.h"

/// A symbol on the reels of the slot machine.
struct t_slotIconBean : TableRow {
    static constexpr TableKey Table{"slotIcon", 0x7A83BCB8};

    int m_t_id = 0;
    std::string m_package;  ///< The UI package of its pictures.
    std::string m_icon;
    std::string m_blurIcon;  ///< Shown while the reel rolls; empty or "0" for `m_icon`.
    int m_eftId = 0;

    void Columns(auto& column) {
        column("t_id", m_t_id)("package", m_package)("icon", m_icon)("blurIcon", m_blurIcon)("eftId", m_eftId);
    }
};
