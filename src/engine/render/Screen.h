#pragma once

#include "engine/core/Math.h"

/// The part of the window that shows the game: all of it, or a portrait view in the middle of one wider than 3:4.
/// Window points are pixels from the window's top left. Screen points are pixels from the view's bottom left, y up.
/// All of this works with no window open.
namespace engine::Screen {

void SetWindowSize(int width, int height);
Vec2 WindowSize();

/// Of the view, in pixels.
Vec2 Size();
inline float Width() { return Size().x; }
inline float Height() { return Size().y; }
/// The window pixels left of the view.
float Margin();

Vec2 FromWindowPoint(Vec2 windowPoint);
Vec2 ToWindowPoint(Vec2 screenPoint);

}  // namespace engine::Screen
