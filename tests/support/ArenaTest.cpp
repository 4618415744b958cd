/*
 * Builds a game of one level out of zones that the test describes, and gives access to its enemies
 * and player. Zones are added first, then BuildLevel or StartLevel names them, and only then are
 * there enemies to list or defeat.
 */
#include "support/ArenaTest.h"

#include <fmt/core.h>

#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/LevelConfig.h"
#include "support/Tables.h"

using namespace engine;

void ArenaTest::AddZone(const std::string& name, const std::string& crowd, const std::string& parts) {
    Game();
    // The floor is centred at half the zone's length, so it reaches from z 0 to 20.
    AddResource(
        "Prefab/Level/" + name + ".json",
        fmt::format(R"({{"include": "Prefab/Zone/base", "with": {{"end": [0, 0, {0}], "crowd": [{2}]}}, "children": [
                    {{"include": "Prefab/Parts/Box", "with": {{"width": 10, "length": {0}}}, "pos": [0, 0, {1}]}}{3}]}})",
                    ZoneLength, ZoneLength / 2, crowd, parts.empty() ? "" : "," + parts));
}

void ArenaTest::BuildLevel(const std::string& zones, int type) {
    Game();
    // The row needs all three zone columns: "a" gets two commas more and "a,b" one. More than
    // three zones would make this length negative.
    const std::string padding(2 - std::ranges::count(zones, ','), ',');
    LoadTable("level",
              fmt::format("t_id,type,small1,small2,small3\n{},{},{}{}", game.curLevelId, type, zones, padding));
    // The config has to take in the new table before the restart builds the level from it.
    LevelConfig::Singleton().InitConfig();
    game.Restart();
}

void ArenaTest::StartLevel(const std::string& zones, int type) {
    BuildLevel(zones, type);
    game.FirstStart();
    RunSeconds(1.2);
}

std::vector<Ref<Enemy>> ArenaTest::Enemies() {
    const auto listed = EnemyGenerator::Singleton().Enemies(BrakGameCtr::Singleton().curLevelIndex);
    return {listed.begin(), listed.end()};
}

void ArenaTest::DefeatEnemies() {
    // Enemies() returns a copy, so the generator may change its own list as each one dies.
    for (Enemy* enemy : Enemies()) enemy->HandleDeadState();
}

void ArenaTest::PutPlayer(Vec3 position) {
    ThePlayer().Object().SetPosition(position);
    RunSeconds(0.1);
}
