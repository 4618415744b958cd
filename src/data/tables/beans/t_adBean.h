#pragma once

#include "data/tables/Bean.h"

/// An ad placement, which the screens ask for by row id.
struct t_adBean : TableRow {
    static constexpr TableKey Table{"ad", 0x716C7EDD};

    int m_t_id = 0;
    std::string m_androidId;  ///< The placement name that the ad service gets.
    std::string m_iosId;
    int m_adType = 0;  ///< 1 rewarded video, 2 interstitial.

    void Columns(auto& column) {
        column("t_id", m_t_id)("androidId", m_androidId)("iosId", m_iosId)("adType", m_adType);
    }
};
