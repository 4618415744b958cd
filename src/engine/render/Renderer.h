#pragma once

#include <string>

#include "engine/core/Delegate.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"

/// Draws frames: the front camera's view of the scene, then the overlay. Where no window is open, drawing opens an
/// offscreen one, and throws a `std::runtime_error` with one clear line when that cannot be done.
namespace engine::Renderer {

struct Counts {
    int triangles = 0;
    int drawCalls = 0;
};

/// Who draws the UI.
void SetOverlay(Delegate<void(Canvas&)> draw);

/// Into the window; `Window::Present` shows it.
void DrawFrame();
/// Waits until the driver has really drawn all that it was given.
void Finish();
/// Of the last frame drawn.
Counts LastCounts();

/// Draws the frame with smooth edges, at the window's size, into memory.
Image Capture();
/// False when the file cannot be written.
[[nodiscard]] bool SaveScreenshot(const std::string& pngFile);

}  // namespace engine::Renderer
