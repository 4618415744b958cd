#pragma once

#include <set>
#include <string>

#include "playtest/bot/Fighter.h"

/// Plays the game from whatever screen is up. It reads the scene, but acts only by touches.
class Bot {
public:
    explicit Bot(Stage& stage) : stage(stage), fighter(stage) {}

    /// Until that many more levels are behind it and the home page is up. Throws a `PlaytestError` when one level
    /// takes it 15 minutes.
    void Play(int levels);
    /// A few frames' worth of playing, or one answer to a screen.
    void Step();

    static bool IsHome();
    static bool IsInPlay();

private:
    void AnswerScreen();

    Stage& stage;
    Fighter fighter;
    std::set<std::string> videosTried;  ///< On this screen. A video that gave nothing is not asked for again.
};
