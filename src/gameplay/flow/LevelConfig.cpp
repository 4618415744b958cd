/*
 * Supplies the make-up of every level, from the table or generated. InitConfig copies the tables,
 * and getLevel returns the listed level or has CreateRandomLevel make one. Generated levels draw
 * zones by difficulty and weight, and each draw changes the weights in `zoneList`, so later draws
 * depend on earlier ones. Every fifth generated level is a gold one if gold zones are listed.
 */
#include "gameplay/flow/LevelConfig.h"

#include <algorithm>
#include <array>

#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

using Pattern = std::array<int, LevelBean::MaxSubLevels>;

/// The difficulties of the sub-levels, for the levels after the table in turn.
constexpr std::array<Pattern, 6> Patterns{{{1, 1, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 3}, {1, 1, 1}, {1, 2, 1}}};

constexpr int GoldLevelInterval = 5;
constexpr int PassedOverGain = 5;
constexpr int PickedLoss = 30;

// The count runs from 1: 4 levels past the table gives {1, 2, 3}, and 6 leaves the remainder 0,
// which stands for the last pattern. Negative numbers get the last one too.
const Pattern& PatternOf(int levelsBeyondTable) {
    const int number = levelsBeyondTable % static_cast<int>(Patterns.size());
    return number < 1 ? Patterns.back() : Patterns[number - 1];
}

}  // namespace

// Zones are copied because drawing changes their weights, while the table keeps the values to
// reset to. Calling this again discards the changed weights.
void LevelConfig::InitConfig() {
    const GameDataManager& tables = GameDataManager::Instance();
    configList.clear();
    for (const t_levelBean& row : tables.t_levelContainer.list) {
        const auto level = std::make_shared<LevelBean>();
        level->LoadWithConfig(&row);
        configList.push_back(level);
    }
    zoneList.clear();
    for (const t_zoneBean& row : tables.t_zoneContainer.list) zoneList.emplace_back().LoadWithConfig(&row);
    isInitialised = true;
}

// A level outside the table is generated anew on each call, possibly with other zones, so a caller
// keeps the pointer for as long as it plays the level.
LevelConfig::LevelPtr LevelConfig::getLevel(int level) {
    if (level < 0 || !isInitialised) return nullptr;
    const auto listed = std::ranges::find(configList, level, &LevelBean::t_id);
    return listed != configList.end() ? *listed : CreateRandomLevel(level);
}

// Any index other than 0 and 1 gives the third zone, so callers check the count first.
std::string LevelConfig::getSmallLevel(const LevelBean* level, int index) {
    if (!level) return {};
    return index == 0 ? level->small1 : index == 1 ? level->small2 : level->small3;
}

// Counts up to the first empty or "0" zone, so one after a gap is not reached. Without a level the
// count is 0.
int LevelConfig::GetSmallLevelCount(const LevelBean* level) {
    for (int index = 0; index < LevelBean::MaxSubLevels; ++index)
        if (const std::string zone = getSmallLevel(level, index); zone.empty() || zone == "0") return index;
    return LevelBean::MaxSubLevels;
}

LevelConfig::LevelPtr LevelConfig::CreateRandomLevel(int level) {
    if (level % GoldLevelInterval == 0) {
        if (LevelPtr gold = CreateGoldRandomLevel(level)) return gold;
        Log::Error("no gold zones are listed, so level {} is a normal one", level);
    }

    std::vector<std::string> preList;
    // Gold levels use up a turn as well, since the number comes from the level itself. The names
    // drawn so far are excluded, to keep a zone from coming twice in one level.
    for (const int hard : PatternOf(level - static_cast<int>(configList.size()))) {
        const ZoneBean* zone = GetRandomZone(hard, preList);
        preList.push_back(zone ? zone->name : "");
    }
    const auto bean = std::make_shared<LevelBean>();
    bean->t_id = level;
    bean->type = LevelBean::NormalType;
    bean->small1 = preList[0];
    bean->small2 = preList[1];
    bean->small3 = preList[2];
    return bean;
}

LevelConfig::LevelPtr LevelConfig::CreateGoldRandomLevel(int level) {
    const t_anythingBean* list = GetGreenCoinBean();
    if (!list || list->m_text.empty()) return nullptr;
    const std::vector<std::string> zones = Split(list->m_text, ',');

    const auto bean = std::make_shared<LevelBean>();
    bean->t_id = level;
    bean->type = LevelBean::GoldType;
    // Takes the zones in turn: with four listed, level 15 gets index 3 and level 20 index 0. The
    // other two names stay empty, so a gold level has one sub-level.
    bean->small1 = zones[static_cast<std::size_t>(level / GoldLevelInterval) % zones.size()];
    if (const t_levelBean* model = GetSameTypeBean(LevelBean::GoldType)) bean->tipIcon = model->m_tipIcon;
    return bean;
}

// A weighted draw among the zones of one difficulty. The result points into `zoneList`, so it must
// not be kept across InitConfig.
const ZoneBean* LevelConfig::GetRandomZone(int hard, const std::vector<std::string>& excluded) {
    if (zoneList.empty()) {
        Log::Error("there are no zones to draw from");
        return nullptr;
    }
    CheckIsLessAndReset(hard);
    const auto isCandidate = [&](const ZoneBean& zone) {
        return zone.hard == hard && zone.weight > 0 && std::ranges::find(excluded, zone.name) == excluded.end();
    };

    int total = 0;
    for (const ZoneBean& zone : zoneList)
        if (isCandidate(zone)) total += zone.weight;
    const int draw = Random().Int(0, total);

    int sum = 0;
    for (ZoneBean& zone : zoneList) {
        if (!isCandidate(zone)) continue;
        sum += zone.weight;
        const bool isPicked = sum >= draw;
        // With weights 10 and 20 and a draw of 15, the first zone is passed over and rises to 15,
        // and the second is picked and falls to -10. It then gains nothing more and stays out
        // until its difficulty is reset.
        zone.weight += isPicked ? -PickedLoss : PassedOverGain;
        if (isPicked) return &zone;
    }
    // Reached when each zone that still has weight is already in this level. Any zone will do
    // then, whatever its difficulty.
    return &zoneList[Random().Int(0, static_cast<int>(zoneList.size()))];
}

// Reloads the table weights of one difficulty once none of its zones has weight left; the other
// difficulties keep theirs.
void LevelConfig::CheckIsLessAndReset(int hard) {
    if (std::ranges::any_of(zoneList, [&](const ZoneBean& zone) { return zone.hard == hard && zone.weight > 0; }))
        return;
    for (ZoneBean& zone : zoneList)
        if (zone.hard == hard) zone.LoadWithConfig(GameDataManager::Instance().t_zoneContainer.GetBean(zone.id));
}

const t_anythingBean* LevelConfig::GetGreenCoinBean() {
    const GameData& data = GameData::Singleton();
    return GetGreenCoinBean(data.GreenCoin() < data.levelMaxGreenCoin);
}

// A row's own value, rounded to 1 or 0, tells which side of the cap it serves, so both rows are
// tried whatever their order.
const t_anythingBean* LevelConfig::GetGreenCoinBean(bool isBelowCap) {
    for (const int id : {ConfigID::GoldLevelsBelowCap, ConfigID::GoldLevelsAtCap})
        if (const t_anythingBean* row = GameData::GetConfigBean(id); row && std::lrint(row->m_value) == isBelowCap)
            return row;
    return nullptr;
}

// The first row of the type serves as the model; a gold level takes its icon from it.
const t_levelBean* LevelConfig::GetSameTypeBean(int type) {
    const auto& rows = GameDataManager::Instance().t_levelContainer.list;
    const auto row = std::ranges::find(rows, type, &t_levelBean::m_type);
    return row == rows.end() ? nullptr : &*row;
}
