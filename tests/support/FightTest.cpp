/*
 * Puts the player in the middle of a level with a single zone, and turns finger offsets into
 * scripted touches. Enter comes first, as it sets the centre and the crowd that tests measure
 * against.
 */
#include "support/FightTest.h"

#include <fmt/core.h>

#include "data/player/GameData.h"

using namespace engine;

void FightTest::Enter(const Setting& setting) {
    AddZone("arena", setting.crowd, setting.things);
    Equip(setting.weapon);
    StartLevel("arena", setting.isGoldLevel ? LevelBean::GoldType : LevelBean::NormalType);
    RunSeconds(0.5);
    centre = game.GetLevelObj(game.curLevelId, 0)->Position() + Forward * (ZoneLength / 2);
    PutPlayer(centre);
    crowd = Enemies();
}

void FightTest::Equip(int weaponId) {
    GameData::Singleton().SetValue(EventID::DataCurWeaponId, weaponId);
    ThePlayer().CheckSwitchSkinOrWeapon();
}

void FightTest::Drag(Vec2 pixels, double seconds) {
    // Screen y grows downward, so an offset of 100 up moves the finger from 600 to 500. It stays
    // down afterwards.
    Play(fmt::format("down 270 600\nmove {} {} 0.02\nwait {}", 270 + pixels.x, 600 - pixels.y, seconds));
}

void FightTest::GiveEnergy(float energy) { GameData::Singleton().SetEnergy(energy, false); }
