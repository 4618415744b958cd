#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

/// One way of looking at objects: a camera's, or the flat one of the canvas.
class View {
public:
    static View Through(const Camera& camera);
    /// Along +z with no perspective, at a world that is turned by `turn`.
    /// The world's origin lands on `origin`, in canvas pixels.
    static View Flat(Vec2 origin, float pixelsPerUnit, Quat turn);

    /// Whether any of a sphere can be in the picture.
    bool Sees(Vec3 centre, float radius) const;

    glm::mat4 worldToClip{1};
    Vec3 eye = Zero;
    Quat rotation = Unturned;
    Color fogColor;
    glm::vec4 fogPlane{0};  ///< Its dot product with a point is the fog there: none up to 0, full from 1.

private:
    bool hasPerspective = false;
    Vec2 halfView{};
    float farPlane = 0;
};

}  // namespace engine
