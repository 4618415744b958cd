/*
 * Plays the game by chance for a span of game time. `Play` picks one whim after another from a
 * weighted list, and each acts on the shared stage, which also runs the frames. A whim may end
 * with the finger still down; the next round of `Play` lifts it. The monkey's own choices all come
 * from one seeded source, so one draw more or less changes everything it chooses afterwards.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdStandIn.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"

using namespace engine;

void Monkey::Play(double seconds) {
    // Listed as often as each is to happen.
    static constexpr std::array whims{&Monkey::TapAnywhere,  &Monkey::PressAButton, &Monkey::PressAButton,
                                      &Monkey::PressAButton, &Monkey::PressAButton, &Monkey::DragAbout,
                                      &Monkey::DragAbout,    &Monkey::Advance,      &Monkey::Advance,
                                      &Monkey::Advance,      &Monkey::LoseFocus,    &Monkey::ChangeAds,
                                      &Monkey::Idle,         &Monkey::PlayWell};
    stage.SetFocus(true);
    // Checked only between whims, so the last one may run past it.
    const double end = Clock::GameTime() + seconds;
    while (Clock::GameTime() < end) {
        if (stage.IsFingerDown()) stage.Lift();
        stage.RunFrames(random.Int(1, 6));
        (this->*whims[random.Int(0, whims.size())])();
    }
    if (stage.IsFingerDown()) stage.Lift();
    AdStandIn::SetOutcome(AdStandIn::Outcome::Reward);
    stage.RunFrames(1);
}

// The braces fix the order of the two draws; arguments in parentheses could be evaluated in either
// order.
Vec2 Monkey::AnyPoint() { return Vec2{random.Float(0, 1), random.Float(0, 1)} * Screen::Size(); }

void Monkey::TapAnywhere() { stage.Tap(AnyPoint()); }

void Monkey::PressAButton() {
    const auto buttons = Screens::ReachableButtons();
    if (buttons.empty()) return;
    const Vec2 button = buttons[random.Int(0, static_cast<int>(buttons.size()))];
    // The upper bound is exclusive, so this is one press in twenty. It is held for 1.2 seconds and
    // left down for `Play` to lift.
    if (random.Int(0, 20) == 0) {
        stage.Press(button);
        stage.RunSeconds(1.2);
    } else {
        for (int taps = random.Int(0, 5) == 0 ? 2 : 1; taps > 0; --taps) stage.Tap(button);
    }
}

void Monkey::DragAbout() {
    stage.Press(AnyPoint());
    for (int strokes = random.Int(1, 4); strokes > 0; --strokes) {
        // Drawn in a statement of its own, so that the point comes before the duration with every
        // compiler and a seed gives the same strokes.
        const Vec2 to = AnyPoint();
        stage.Drag(to, random.Float(0, 0.4f));
    }
}

void Monkey::Advance() {
    stage.Press(Screen::Size() / 2.0f);
    stage.Drag(stage.FingerPoint() + Vec2(random.Float(-25, 25), 100), 0.05);
    stage.RunSeconds(random.Float(0.1f, 0.8f));
}

void Monkey::LoseFocus() {
    constexpr float longestAbsence = 6 * 3600;
    // Half the time the focus goes while a finger is down, since `Advance` does not lift it.
    if (random.Int(0, 2) == 0) Advance();
    stage.SetFocus(false);
    stage.RunFrames(random.Int(0, 10));
    if (random.Int(0, 20) == 0) Clock::SkipWallClock(random.Float(0, longestAbsence));
    stage.SetFocus(true);
}

void Monkey::ChangeAds() {
    using enum AdStandIn::Outcome;
    static constexpr std::array outcomes{Reward, Reward, Reward, Skip, Fail, Unready, Card};
    AdStandIn::SetOutcome(outcomes[random.Int(0, outcomes.size())]);
}

/// Without this it would hardly ever win, and never see the screens that follow a win.
void Monkey::PlayWell() {
    Bot bot(stage);
    // May end sooner, when play does, and does nothing outside play.
    const double end = Clock::GameTime() + random.Float(0, 30);
    while (Clock::GameTime() < end && Bot::IsInPlay()) bot.Step();
}

void Monkey::Idle() { stage.RunSeconds(random.Float(0, 2)); }
