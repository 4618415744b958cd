#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// A perspective view along its object's +z. Of the live cameras, the one with the highest priority draws the frame.
class Camera final : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    /// Degrees from top to bottom on a 9:16 screen. A narrower screen sees the same width and more height.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 150;
    Color background{0.6f, 0.8f, 1};
    int priority = 0;
    bool isOutdoors = true;  ///< Shows the fog and the sky.

    /// The live camera of the lowest priority: the game's own view, also while another draws over it.
    static Camera* Main();
    /// The one that draws.
    static Camera* Front();

    void Describe(Fields& fields) override;

    /// x and y are a screen point (see `Screen`); z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    /// Half the width and height of what it sees one unit ahead.
    Vec2 HalfView() const;

private:
    void OnCreate() override;
};

}  // namespace engine
