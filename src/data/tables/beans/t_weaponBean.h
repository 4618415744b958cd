#pragma once

#include "data/tables/Bean.h"

/// A weapon. The order of the rows is the order of unlocking.
struct t_weaponBean : TableRow {
    static constexpr TableKey Table{"weapon", 0x0C0AB2E1};

    int m_t_id = 0;
    int m_name = 0;
    std::string m_icon;
    std::string m_model;
    int m_skill1 = 0;  ///< The ultimate, fired at full energy.
    int m_skill2 = 0;  ///< The ordinary skill.
    int m_skill3 = 0;  ///< 13 marks a weapon with the drag skill.
    int m_unlockLevel = 0;
    std::string m_anim;     ///< Suffix of the role's clips while it is held.
    std::string m_hangPos;  ///< Unless empty or "0", the model hangs on the role's hang node.
    int m_xifu = 0;         ///< 1 marks a suction weapon.
    int m_weight = 0;       ///< Draw weight on the lucky wheel.

    void Columns(auto& column) {
        column("t_id", m_t_id)("name", m_name)("icon", m_icon)("model", m_model)("skill1", m_skill1);
        column("skill2", m_skill2)("skill3", m_skill3)("unlockLevel", m_unlockLevel)("anim", m_anim);
        column("hangPos", m_hangPos)("xifu", m_xifu)("weight", m_weight);
    }
};
