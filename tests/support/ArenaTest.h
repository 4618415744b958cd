#pragma once

#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/LevelBean.h"
#include "support/GameTest.h"

/// The whole game on a level that the test lays out, for tests that reach into the run.
class ArenaTest : public GameTest {
protected:
    static constexpr float ZoneLength = 20;

    /// Adds a zone that is one floor, 10 wide. `crowd` lists its spawn points and `parts` its further children.
    void AddZone(const std::string& name, const std::string& crowd, const std::string& parts = "");
    /// Replaces the level table by one level of up to three zones ("a,b"), and builds it.
    void BuildLevel(const std::string& zones, int type = LevelBean::NormalType);
    /// `BuildLevel`, the first touch, and the time that the enemies take to come alive.
    void StartLevel(const std::string& zones, int type = LevelBean::NormalType);

    /// The living enemies of the current sub-level, in spawn order.
    static std::vector<engine::Ref<Enemy>> Enemies();
    static void DefeatEnemies();
    /// Moves the player, and lets it touch what is there.
    static void PutPlayer(engine::Vec3 position);
    static Player& ThePlayer() { return *Player::Singleton(); }

    BrakGameCtr& game = BrakGameCtr::Singleton();
};
