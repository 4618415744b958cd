#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

/// A diagnostic: logs single and double clicks on its object's collider.
class Click final : public engine::Component {
private:
    void OnFrame() override { monitor(); }

    void monitor();
    /// Judges the clicks counted so far: an even number is a double click.
    void Timer();
    void OnClick() const;
    void OnDblclick() const;

    engine::Camera::Ray ray{};  ///< Kept for a click without a camera.
    int clicks = 0;             ///< Since the timer was started.
};
