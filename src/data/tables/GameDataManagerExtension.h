#pragma once

#include <string>

#include "data/tables/GameDataManager.h"

namespace GameDataManagerExtension {

inline std::string curLaung = "cn";  ///< Or "en".

/// A text of the `language` table in the current language; empty when there is none.
inline std::string getLanguage(const GameDataManager& tables, int id) {
    const t_languageBean* row = tables.t_languageContainer.GetBean(id);
    if (row && curLaung == "cn") return row->m_ch;
    if (row && curLaung == "en") return row->m_en;
    return {};
}

}  // namespace GameDataManagerExtension
