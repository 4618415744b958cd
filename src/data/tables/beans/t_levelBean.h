#pragma once

#include "data/tables/Bean.h"

/// A hand-made level; its id is the level number.
struct t_levelBean : TableRow {
    static constexpr TableKey Table{"level", 0x2F31B848};

    int m_t_id = 0;
    int m_unlockweaponLevel = 0;
    int m_type = 0;  ///< 1 normal, 2 gold level.
    std::string m_name;
    std::string m_resName;
    float m_rate = 0;
    std::vector<float> m_initPos;
    float m_initRot = 0;
    std::string m_scene;
    std::string m_reward;
    std::string m_small1;  ///< The zones of its sub-levels; empty or "0" for none.
    std::string m_small2;
    std::string m_small3;
    std::string m_tipIcon;
    int m_weapon = 0;
    int m_unitGold = 0;
    std::string m_groundModel;  ///< What lies under the platforms.
    std::string m_bridgeAdornModel;

    void Columns(auto& column) {
        column("t_id", m_t_id)("unlockweaponLevel", m_unlockweaponLevel)("type", m_type)("name", m_name);
        column("resName", m_resName)("rate", m_rate)("initPos", m_initPos)("initRot", m_initRot)("scene", m_scene);
        column("reward", m_reward)("small1", m_small1)("small2", m_small2)("small3", m_small3)("tipIcon", m_tipIcon);
        column("weapon", m_weapon)("unitGold", m_unitGold)("groundModel", m_groundModel);
        column("bridgeAdornModel", m_bridgeAdornModel);
    }
};
