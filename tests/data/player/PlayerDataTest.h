#pragma once

#include <string>

#include "data/player/GameData.h"
#include "framework/core/EventID.h"
#include "framework/tuning/DebugTool.h"
#include "support/EngineTest.h"
#include "support/Tables.h"

/// The player's data without the rest of the game: four weapons, a `DebugTool`, and no `Init` yet.
class PlayerDataTest : public EngineTest {
protected:
    static constexpr const char* SaveKey = "999999_allcfg_raw";

    PlayerDataTest() {
        LoadTable("weapon", "t_id,unlockLevel\n1,0\n2,5\n3,10\n4,20");
        debug.weaponId = 1;
    }

    DebugTool& debug = engine::Scene::Create("debug").Add<DebugTool>();
    GameData& data = GameData::Singleton();
};
