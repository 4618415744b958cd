#pragma once

#include <string>

struct t_levelBean;

/// What one level is made of, whether it comes from the table or was generated.
struct LevelBean {
    static constexpr int NormalType = 1;
    static constexpr int GoldType = 2;
    static constexpr int MaxSubLevels = 3;

    int t_id = 0;  ///< The level number.
    int type = 0;
    std::string name;
    std::string reward;
    std::string small1, small2, small3;  ///< The zones of its sub-levels; empty or "0" ends the list.
    std::string tipIcon;                 ///< Shown on the level strip.
    std::string undergroundModel;        ///< Empty for the default.

    void LoadWithConfig(const t_levelBean* row);
};
