/*
 * One row of the skill table. `Columns` walks the members from the id to the audio settings and
 * hands each one, by its column name, to a visitor, which decides what is done with it.
 */
#pragma once

#include "data/tables/Bean.h"

/// A weapon skill. Times are seconds.
struct t_skillBean : TableRow {
    static constexpr TableKey Table{"skill", 0x767AB534};

    int m_t_id = 0;
    int m_skillId = 0;
    std::string m_name;
    int m_attackType = 0;
    std::string m_fireEffect;
    std::string m_attackAniName;  ///< The role's clip.
    float m_singTime = 0;         ///< Wind-up.
    float m_distance = 0;
    // The number of elements is not fixed by the type, so check the size before using an index.
    std::vector<float> m_attackParams;
    float m_powerArea = 0;
    float m_power = 0;
    std::string m_bulletModel;
    std::string m_effect;
    float m_cd = 0;  ///< Cool-down.
    float m_maxAngle = 0;
    float m_angleSpeed = 0;
    float m_effectDelayTime = 0;
    int m_parentType = 0;
    std::string m_effectPos;
    float m_moveUpheight = 0;  ///< How far the camera lifts.
    float m_moveUpTime = 0;
    float m_moveDownTime = 0;
    float m_movepauseTime = 0;  ///< How long the camera stays lifted.
    float m_noMoveTime = 0;     ///< How long the player cannot move after firing.
    std::string m_audioName;
    float m_audioTime = 0;
    float m_audioDelay = 0;

    // The visitor comes by non-const reference, so whatever state it keeps carries over from one
    // statement to the next, and the split into several statements does not restart it. Names and
    // members go in declaration order; a new member needs its entry here too, or no visitor will
    // see it.
    void Columns(auto& column) {
        column("t_id", m_t_id)("skillId", m_skillId)("name", m_name)("attackType", m_attackType);
        column("fireEffect", m_fireEffect)("attackAniName", m_attackAniName)("singTime", m_singTime);
        column("distance", m_distance)("attackParams", m_attackParams)("powerArea", m_powerArea)("power", m_power);
        column("bulletModel", m_bulletModel)("effect", m_effect)("cd", m_cd)("maxAngle", m_maxAngle);
        column("angleSpeed", m_angleSpeed)("effectDelayTime", m_effectDelayTime)("parentType", m_parentType);
        column("effectPos", m_effectPos)("moveUpheight", m_moveUpheight)("moveUpTime", m_moveUpTime);
        column("moveDownTime", m_moveDownTime)("movepauseTime", m_movepauseTime)("noMoveTime", m_noMoveTime);
        column("audioName", m_audioName)("audioTime", m_audioTime)("audioDelay", m_audioDelay);
    }
};
