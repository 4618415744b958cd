/*
 * Builds the report that the "state" command prints, from the game's singletons, the screen and
 * the stage's counters as they are at that moment. The ordered JSON type keeps the keys in the
 * order written here, so that two reports are easy to compare. Enum values index the name tables,
 * which must therefore follow the order of those enums.
 */
#include <nlohmann/json.hpp>

#include "data/player/GameData.h"
#include "engine/scene/Scene.h"
#include "framework/core/EventID.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "playtest/Screens.h"
#include "playtest/Session.h"

using namespace engine;
using Report = nlohmann::ordered_json;

namespace {

// Three decimals: 1.23456 becomes 1235 and then 1.235. Working in double also keeps the text
// short, since a float 0.1 would otherwise print with its stray digits.
double Rounded(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }  // Adding 0 turns -0 into 0.

Report Describe(const Player* player) {
    // The two empty names hold places 4 and 5, so that "dead" stands at 6. For a value beyond the
    // table, `at` throws instead of reading past the end.
    constexpr std::array stateNames{"invalid", "idle", "work", "hitback", "", "", "dead"};
    if (!player) return nullptr;
    const Vec3 pos = player->Object().Position();
    return {{"state", stateNames.at(static_cast<std::size_t>(player->state))},
            {"pos", {Rounded(pos.x), Rounded(pos.y), Rounded(pos.z)}},
            {"energy", Rounded(player->energy)}};
}

}  // namespace

std::string Session::State() const {
    constexpr std::array runNames{"Ready", "Running", "Pause", "End"};
    const BrakGameCtr& game = BrakGameCtr::Singleton();
    const GameData& data = GameData::Singleton();
    std::vector<int> buffs;
    for (const auto& buff : data.buffs->items) buffs.push_back(static_cast<int>(buff.type));

    // A braced list becomes a JSON object only if each of its elements is a pair that starts with
    // a string; one entry of another shape would turn the whole report into an array. `dump`
    // without an indent keeps it on one line.
    return Report{{"run", runNames.at(static_cast<std::size_t>(game.state))},
                  {"level", game.curLevelId},
                  {"subLevel", game.curLevelIndex},
                  {"page", Screens::MainPage()},
                  {"windows", Screens::ShownWindows()},
                  {"touchable", Screens::IsTouchable()},
                  {"player", Describe(Player::Singleton())},
                  {"enemies", EnemyGenerator::Singleton().Enemies(game.curLevelIndex).size()},
                  {"kills", data.GetValue(EventID::DataOneGameKillMonster, 0)},
                  {"wins", stage.Wins()},
                  {"deaths", stage.Deaths()},
                  {"gold", data.GetValue(EventID::DataCurScore, 0)},
                  {"greenCoin", data.GreenCoin()},
                  {"freeSpins", data.RemainFreeSpinCount()},
                  {"weapon", data.GetValue(EventID::DataCurWeaponId, 0)},
                  {"skin", data.GetValue(EventID::DataCurSkinId, 0)},
                  {"motion", data.GetValue(EventID::DataCurMotionId, 0)},
                  {"buffs", buffs},
                  {"objects", Scene::ObjectCount()},
                  {"tweens", Tweens::Count()}}
        .dump();
}
