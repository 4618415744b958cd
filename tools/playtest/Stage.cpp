/*
 * Moves the game on in frames of equal length and feeds it a single finger. Every frame passes
 * through `RunFrames`, which looks after each one whether a run has just ended; a frame run any
 * other way would miss that count.
 */
#include "playtest/Stage.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/Player.h"

using namespace engine;

namespace {

constexpr int TheFinger = 0;

}  // namespace

Stage::Stage() {
    EventDispatcher::Singleton().AddListener(EventLevelID::BigLevelPass,
                                             {this, [this](int, const std::any&) { ++wins; }});
}

// Rounds to the nearest frame: at 60 a second, 0.01 s is one frame and 0.005 s is none.
int Stage::FramesIn(double seconds) const { return static_cast<int>(std::lround(seconds * framesPerSecond)); }

void Stage::RunFrame() { Engine::RunFrame(1.0 / framesPerSecond); }

void Stage::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
        CountEndedRuns();
    }
}

void Stage::RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }

void Stage::CountEndedRuns() {
    const bool isPlaying = Player::Singleton() && Player::Singleton()->IsStart();
    // Counts only the change from playing to not playing, once per run. `Deaths` subtracts the
    // wins, so runs that end in a win have to be counted here too.
    if (std::exchange(wasPlaying, isPlaying) && !isPlaying) ++runsEnded;
}

void Stage::Press(Vec2 at) {
    if (isDown) throw PlaytestError("the finger is already down");
    isDown = true;
    point = at;
    Input::FeedFingerDown(TheFinger, at);
}

void Stage::Slide(Vec2 to) {
    if (!isDown) throw PlaytestError("the finger is not down");
    point = to;
    Input::FeedFingerMove(TheFinger, to);
}

void Stage::Lift() {
    if (!std::exchange(isDown, false)) throw PlaytestError("the finger is not down");
    Input::FeedFingerUp(TheFinger);
}

void Stage::Drag(Vec2 to, double seconds) {
    const Vec2 from = point;
    // At least one frame, so that a drag of 0 s still arrives and nothing is divided by zero. Over
    // 0.05 s the finger goes 1/3, 2/3 and then all of the way.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Slide(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames(1);
    }
}

void Stage::Tap(Vec2 at) {
    Press(at);
    RunFrames(2);
    Lift();
    RunFrames(2);
}

void Stage::SetFocus(bool hasFocus) {
    // Without this the next `Press` would throw, as the finger would still count as down. Gaining
    // the focus leaves the flag alone.
    isDown &= hasFocus;
    Engine::SetFocus(hasFocus);
}
