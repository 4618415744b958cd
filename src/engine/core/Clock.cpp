/*
 * Keeps the time state of the whole program in file-level variables that BeginFrame advances. Game
 * time collects in unsteppedTime, from which BeginPhysicsStep takes fixed portions until less than
 * one step remains. The wall clock is the system's, or in virtual mode a start time plus real
 * time, and skips are added to either.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <optional>

namespace engine::Clock {
namespace {

float delta = 0;
float realDelta = 0;
float timeScale = 1;
double gameTime = 0;
double realTime = 0;
double unsteppedTime = 0;
std::uint64_t stepCount = 0;
bool isInPhysicsStep = false;

std::optional<WallTime> virtualLaunch;  ///< What the virtual wall clock read at real time 0.
WallTime::duration skipped{};

WallTime::duration ToWall(double seconds) {
    return std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

// Code shared by frames and physics steps can call this in both and gets the matching duration.
float Delta() { return isInPhysicsStep ? PhysicsStep : delta; }
float RealDelta() { return realDelta; }
double GameTime() { return gameTime; }
double RealTime() { return realTime; }

WallTime WallNow() {
    return (virtualLaunch ? *virtualLaunch + ToWall(realTime) : std::chrono::system_clock::now()) + skipped;
}

void SetTimeScale(float scale) { timeScale = scale; }

bool IsInPhysicsStep() { return isInPhysicsStep; }
std::uint64_t StepCount() { return stepCount; }
float StepFraction() { return static_cast<float>(unsteppedTime / PhysicsStep); }

void UseVirtualWallClock(WallTime start) {
    // Takes off the real time already passed, so that WallNow answers exactly `start` at this
    // moment.
    virtualLaunch = start - ToWall(realTime);
    skipped = {};
}

void SkipWallClock(double seconds) { skipped += ToWall(seconds); }

void BeginFrame(double realSeconds, bool isGameRunning) {
    realTime += realSeconds;
    // Only the delta is capped, not realTime. A frame of 0.25 s moves realTime by 0.25, but at
    // time scale 1 gives 0.1 s of game time, which is five physics steps.
    realDelta = std::min(static_cast<float>(realSeconds), LongestFrame);
    delta = isGameRunning ? realDelta * timeScale : 0;
    gameTime += delta;
    unsteppedTime += delta;
}

bool BeginPhysicsStep() {
    // Meant to be called in a loop, with EndPhysicsStep after each true. The rest below one step
    // stays for the next frame, and StepFraction is below 1 only once this has answered false.
    if (unsteppedTime < PhysicsStep) return false;
    unsteppedTime -= PhysicsStep;
    ++stepCount;
    isInPhysicsStep = true;
    return true;
}

void EndPhysicsStep() { isInPhysicsStep = false; }

}  // namespace engine::Clock
