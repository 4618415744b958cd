#pragma once

#include "engine/core/Math.h"

/// The one chase that the bare libraries, the engine and the game are all timed on: a crowd on a wide floor, round a
/// quarry that walks in a circle.
namespace Chase {

inline constexpr int CrowdSize = 200;
inline constexpr float FloorSize = 40;
inline constexpr float BodyRadius = 0.22f;
inline constexpr float BodyHeight = 0.9f;
inline constexpr float ChaserSpeed = 1.9f;
inline constexpr int StepsInSecond = 50;
inline constexpr int StepsBetweenOrders = 15;

/// On a spiral, evenly spread, with room in the middle.
inline engine::Vec3 StartOf(int chaser) {
    constexpr float GoldenAngle = 137.508f;
    constexpr float AreaEach = 0.24f;
    const float radius = std::sqrt(2.25f + static_cast<float>(chaser) * AreaEach / engine::Pi);
    return engine::AngleAxis(GoldenAngle * static_cast<float>(chaser), engine::Up) * engine::Forward * radius;
}

inline engine::Vec3 QuarryAt(double seconds) {
    constexpr float Radius = 4;
    constexpr double DegreesASecond = 25;
    return engine::AngleAxis(static_cast<float>(seconds * DegreesASecond), engine::Up) * engine::Forward * Radius;
}

}  // namespace Chase
