#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/tables/Container.h"
#include "data/tables/beans/t_adBean.h"
#include "data/tables/beans/t_adornBean.h"
#include "data/tables/beans/t_anythingBean.h"
#include "data/tables/beans/t_eftBean.h"
#include "data/tables/beans/t_envColorBean.h"
#include "data/tables/beans/t_languageBean.h"
#include "data/tables/beans/t_levelBean.h"
#include "data/tables/beans/t_monsterBean.h"
#include "data/tables/beans/t_motionBean.h"
#include "data/tables/beans/t_propBean.h"
#include "data/tables/beans/t_skillBean.h"
#include "data/tables/beans/t_skinBean.h"
#include "data/tables/beans/t_slotGroupBean.h"
#include "data/tables/beans/t_slotIconBean.h"
#include "data/tables/beans/t_slotRewardBean.h"
#include "data/tables/beans/t_weaponBean.h"
#include "data/tables/beans/t_zoneBean.h"

/// Holds the config tables, which are read once at start-up from the resource "Data/data".
class GameDataManager {
public:
    static GameDataManager& Instance();

    /// Reads every table that `bytes` holds. Damage is logged and costs only the rest of the damaged table.
    void loadAll(std::string_view bytes);
    /// For the player, one line for each table that is not whole; a single line when there is no table at all.
    std::vector<std::string> Damage();

    /// Calls `visit` with each container.
    void ForEachContainer(auto visit) {
        const auto visitAll = [&visit](auto&... containers) { (visit(containers), ...); };
        visitAll(t_adornContainer, t_adContainer, t_motionContainer, t_eftContainer, t_propContainer,
                 t_slotIconContainer, t_slotGroupContainer, t_slotRewardContainer, t_anythingContainer,
                 t_envColorContainer, t_languageContainer, t_skinContainer, t_weaponContainer, t_skillContainer,
                 t_monsterContainer, t_levelContainer, t_zoneContainer);
    }

    Container<t_adornBean> t_adornContainer;
    Container<t_adBean> t_adContainer;
    Container<t_motionBean> t_motionContainer;
    Container<t_eftBean> t_eftContainer;
    Container<t_propBean> t_propContainer;
    Container<t_slotIconBean> t_slotIconContainer;
    Container<t_slotGroupBean> t_slotGroupContainer;
    Container<t_slotRewardBean> t_slotRewardContainer;
    Container<t_anythingBean> t_anythingContainer;
    Container<t_envColorBean> t_envColorContainer;
    Container<t_languageBean> t_languageContainer;
    Container<t_skinBean> t_skinContainer;
    Container<t_weaponBean> t_weaponContainer;
    Container<t_skillBean> t_skillContainer;
    Container<t_monsterBean> t_monsterContainer;
    Container<t_levelBean> t_levelContainer;
    Container<t_zoneBean> t_zoneContainer;
};
