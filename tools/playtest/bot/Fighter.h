#pragma once

#include "playtest/Stage.h"
#include "playtest/bot/Terrain.h"

class Enemy;
class Player;

/// The bot in play: walks at the nearest enemy and fires; with none left, walks to the bridge.
class Fighter {
public:
    explicit Fighter(Stage& stage) : stage(stage) {}

    /// Decides, moves the finger, and runs a few frames.
    void Step();

private:
    static const Enemy* NearestEnemy(engine::Vec3 to);
    static engine::Vec3 Exit();

    void Act(const Player& player);
    /// The direction to walk in to get to `goal`; zero where it has to wait.
    engine::Vec3 Heading(engine::Vec3 from, engine::Vec3 goal);
    /// `pace` is a share of the full speed.
    void Steer(engine::Vec3 direction, float pace);

    Stage& stage;
    Terrain terrain;
    std::vector<engine::Vec3> way;
    double plannedAt = -1;
    int stepsAiming = 0;
};
