/*
 * Fits a portrait view into the window and converts points between the two.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine::Screen {
namespace {

constexpr float WidestAspect = 3.0f / 4;
constexpr float PortraitAspect = 9.0f / 16;

Vec2 windowSize{540, 960};

}  // namespace

void SetWindowSize(int width, int height) { windowSize = Vec2(std::max(width, 1), std::max(height, 1)); }
Vec2 WindowSize() { return windowSize; }

Vec2 Size() {
    if (windowSize.x <= windowSize.y * WidestAspect) return windowSize;
    // A 1600 by 900 window is wider than 3:4, so the view is 506 by 900 and Margin gives 547.
    return {std::round(windowSize.y * PortraitAspect), windowSize.y};
}

float Margin() { return std::floor((windowSize.x - Width()) / 2); }

Vec2 FromWindowPoint(Vec2 windowPoint) { return {windowPoint.x - Margin(), windowSize.y - windowPoint.y}; }
Vec2 ToWindowPoint(Vec2 screenPoint) { return {screenPoint.x + Margin(), windowSize.y - screenPoint.y}; }

}  // namespace engine::Screen
