/*
 * Copies a level's table row into the bean; without a row the bean keeps the values it had.
 */
#include "gameplay/flow/LevelBean.h"

#include "data/tables/beans/t_levelBean.h"

void LevelBean::LoadWithConfig(const t_levelBean* row) {
    if (!row) return;
    t_id = row->m_t_id;
    type = row->m_type;
    name = row->m_name;
    reward = row->m_reward;
    small1 = row->m_small1;
    small2 = row->m_small2;
    small3 = row->m_small3;
    tipIcon = row->m_tipIcon;
    undergroundModel = row->m_groundModel;
}
