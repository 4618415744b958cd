/*
 * One row of the monster table, whose `Columns` pairs each member with its column name for a
 * visitor that the caller supplies.
 */
#pragma once

#include "data/tables/Bean.h"

/// An enemy. Part of the format; enemies take their tuning from their templates.
struct t_monsterBean : TableRow {
    static constexpr TableKey Table{"monster", 0x42EAA13F};

    int m_t_id = 0;
    std::string m_name;
    int m_skill = 0;
    float m_hp = 0;
    float m_speed = 0;
    float m_mass = 0;
    std::string m_behaviourTreeName;
    float m_aiSeekRadius = 0;
    float m_aiLostRadius = 0;
    float m_aiSeekTargetUpdateTime = 0;

    // The visitor's result is called again for the next column, so `t_id` comes first and the rest
    // follow in declaration order.
    void Columns(auto& column) {
        column("t_id", m_t_id)("name", m_name)("skill", m_skill)("hp", m_hp)("speed", m_speed)("mass", m_mass);
        column("behaviourTreeName", m_behaviourTreeName)("aiSeekRadius", m_aiSeekRadius);
        column("aiLostRadius", m_aiLostRadius)("aiSeekTargetUpdateTime", m_aiSeekTargetUpdateTime);
    }
};
