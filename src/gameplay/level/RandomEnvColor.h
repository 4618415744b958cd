#pragma once

#include "data/tables/beans/t_envColorBean.h"

/// The colour theme of the level: its sky and fog, and the materials that ground and lava take when it is announced.
class RandomEnvColor {
public:
    /// A row of the `envColor` table; nothing before the first choice, and when the table lacks the row.
    static inline const t_envColorBean* curEnvColorCfg = nullptr;

    /// Chooses the theme of a level and applies it.
    static void GenEvnColorBean(int level);
    static const t_envColorBean* GenRandomEnvColor();
    static void SetEvnColor();
};
