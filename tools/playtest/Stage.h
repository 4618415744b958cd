#pragma once

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// A command that cannot be done.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// All that a player can do to the running game: let time pass, and use one finger. Points are screen points.
class Stage : public engine::Tracked {
public:
    Stage();

    int framesPerSecond = 60;

    virtual ~Stage() = default;

    /// Levels won and lives lost so far.
    int Wins() const { return wins; }
    int Deaths() const { return runsEnded - wins; }

    void RunFrames(int count);
    void RunSeconds(double seconds);

    bool IsFingerDown() const { return isDown; }
    engine::Vec2 FingerPoint() const { return point; }

    // These take no time: the game sees them in its next frame.
    void Press(engine::Vec2 at);
    void Slide(engine::Vec2 to);
    void Lift();

    /// Slides at an even pace, running frames.
    void Drag(engine::Vec2 to, double seconds);
    /// A press and a lift, with the frames that the game needs to act on them.
    void Tap(engine::Vec2 at);

    /// Losing the focus ends the touch.
    void SetFocus(bool hasFocus);

protected:
    virtual void RunFrame();

private:
    int FramesIn(double seconds) const;
    void CountEndedRuns();

    engine::Vec2 point{};
    bool isDown = false;
    int wins = 0;
    int runsEnded = 0;
    bool wasPlaying = false;
};
