#pragma once

#include "engine/core/Random.h"
#include "playtest/Stage.h"

/// Does whatever a player could, at random: touches, drags, button presses, focus changes and ad outcomes.
class Monkey {
public:
    Monkey(Stage& stage, std::uint64_t seed) : stage(stage), random(seed) {}

    /// Ends with the finger up, the focus on, and ads that reward.
    void Play(double seconds);

private:
    engine::Vec2 AnyPoint();

    void TapAnywhere();
    void PressAButton();
    void DragAbout();
    void Advance();
    void LoseFocus();
    void ChangeAds();
    void PlayWell();
    void Idle();

    Stage& stage;
    engine::RandomSource random;  ///< Its own, so that the game draws the numbers it would draw for a person.
};
