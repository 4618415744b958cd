/*
 * Copies a table row into a zone, value by value in field order; a null row changes nothing.
 */
#include "gameplay/flow/ZoneBean.h"

#include "data/tables/beans/t_zoneBean.h"

void ZoneBean::LoadWithConfig(const t_zoneBean* row) {
    if (row) *this = {row->m_t_id, row->m_weight, row->m_name, row->m_hard};
}
