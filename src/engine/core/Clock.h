#pragma once

#include <chrono>
#include <cstdint>

/// The one clock: game time, real time and the wall clock. Durations are seconds.
namespace engine::Clock {

using WallTime = std::chrono::system_clock::time_point;

inline constexpr float PhysicsStep = 0.02f;
/// The most game time that one frame can take, however long it really was.
inline constexpr float LongestFrame = 0.1f;

/// The game time that this frame takes; `PhysicsStep` inside a physics step.
float Delta();
/// The time that this frame takes, whatever the time scale and also while the game stands still.
float RealDelta();
double GameTime();
/// Since the start of the program.
double RealTime();
WallTime WallNow();

void SetTimeScale(float scale);

bool IsInPhysicsStep();
/// How many physics steps have begun.
std::uint64_t StepCount();
/// How far this frame lies between the last physics step (0) and the next (1).
float StepFraction();

/// From now on the wall clock starts at `start` and moves only with the frames.
void UseVirtualWallClock(WallTime start);
/// Moves the wall clock forward, as a suspension does.
void SkipWallClock(double seconds);

// The frame loop's side.
void BeginFrame(double realSeconds, bool isGameRunning);
/// Enters a physics step if one is due in this frame.
bool BeginPhysicsStep();
void EndPhysicsStep();

}  // namespace engine::Clock
