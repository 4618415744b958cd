#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/SingletonTemplate.h"
#include "gameplay/flow/LevelBean.h"
#include "gameplay/flow/ZoneBean.h"

struct t_anythingBean;

/// Says what level number N is made of: the table's row, or beyond the table a level drawn from the zones.
class LevelConfig : public SingletonTemplate<LevelConfig> {
public:
    using LevelPtr = std::shared_ptr<const LevelBean>;

    std::vector<ZoneBean> zoneList;

    /// Needs the config tables.
    void InitConfig();

    /// Nothing for a negative number. A level beyond the table is drawn anew at each call, and shifts the weights.
    LevelPtr getLevel(int level);
    /// The zone of a sub-level; empty without a level.
    static std::string getSmallLevel(const LevelBean* level, int index);
    static int GetSmallLevelCount(const LevelBean* level);

    LevelPtr CreateRandomLevel(int level);
    /// Nothing when the tables list no gold zones.
    static LevelPtr CreateGoldRandomLevel(int level);
    /// The pick becomes less likely, and the zones passed over more so. Nothing when there are no zones at all.
    const ZoneBean* GetRandomZone(int hard, const std::vector<std::string>& excluded);
    /// Restores the table's weights of a difficulty once they are all used up.
    void CheckIsLessAndReset(int hard);

    /// The row that lists the gold zones for the player's green coins.
    static const t_anythingBean* GetGreenCoinBean();
    static const t_anythingBean* GetGreenCoinBean(bool isBelowCap);
    /// The first table level of a type.
    static const t_levelBean* GetSameTypeBean(int type);

private:
    std::vector<LevelPtr> configList;
    bool isInitialised = false;
};
