#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// Named numbers, in the order in which they are printed.
using Figures = std::vector<std::pair<std::string, double>>;

/// The processor time that this thread has used, which other programs on the machine do not add to.
double CpuMs();
double WallMs();
double Median(std::vector<double> samples);

/// The median processor time of `runSecond`, which runs one game second, once the crowd has gathered.
double TimeGameSeconds(const std::function<void()>& runSecond);

/// How often `new` has been called, and Bullet and Detour have asked for memory.
std::uint64_t AllocationCount();

// The game's single instances live as long as the process, so each of these needs a process of its own.
Figures MeasureFloor();
Figures MeasureEngine();
Figures MeasureGame();
Figures MeasureGame400();
Figures MeasureDrawing();
/// The frame in which the save is written, with the crowd chasing, the check for changes to save that every frame
/// outside play makes, and a store of the save on a slow disk.
Figures MeasureSaveFrame();
Figures MeasureLevels();
/// Starts the game and draws its first frame. Whoever started the process has the time.
Figures MeasureStart();
