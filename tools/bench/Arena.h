#pragma once

#include "playtest/Session.h"

/// Starts the real game with a new save, and runs its first frame.
Session StartNewGame();

/// The chase in the real game: the run is on, and a finger steers the player in a circle on a wide floor beside the
/// level, with a crowd of enemies after it. So that all of them keep chasing, neither side can knock the other.
class Arena {
public:
    explicit Arena(int enemyCount);

    void RunFrame();
    void RunSecond();

private:
    Session session = StartNewGame();
    Stage& stage = session.stage;
    engine::Vec2 fingerHome{};
};
