#pragma once

#include <set>

#include "app/Registry.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigID.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/resources/Template.h"
#include "framework/resources/ResHelper.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

/// Checks the shipped content against the rules of docs/content.md, without running the game.
class ContentTest : public EngineTest {
protected:
    ContentTest() {
        RegisterGameTypes();
        LoadShippedTables();
        ResHelper::Init();
    }

    /// A copy of a template under "Prefab/". Throws when it is missing or malformed.
    static engine::SceneObject& Copy(const std::string& name) {
        const auto source = engine::Assets::Load<engine::Template>("Prefab/" + name);
        if (!source) throw engine::ContentError("there is no template Prefab/" + name);
        return source->Instantiate();
    }

    static bool Exists(const std::string& file) { return engine::Resources::Read(file).has_value(); }

    /// The zones that a row of the `anything` table lists.
    static std::vector<std::string> GoldZones(int row) { return engine::Split(GameData::GetConfigText(row), ','); }

    /// Every zone that a table names.
    std::set<std::string> AllZones() const {
        std::set<std::string> zones;
        for (const t_zoneBean& zone : tables.t_zoneContainer.list) zones.insert(zone.m_name);
        for (const t_levelBean& level : tables.t_levelContainer.list)
            zones.insert({level.m_small1, level.m_small2, level.m_small3});
        for (const int row : {ConfigID::GoldLevelsBelowCap, ConfigID::GoldLevelsAtCap})
            for (const std::string& zone : GoldZones(row)) zones.insert(zone);
        for (const char* none : {"", "0"}) zones.erase(none);
        return zones;
    }

    const GameDataManager& tables = GameDataManager::Instance();
};
