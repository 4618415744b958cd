#pragma once

#include "engine/scene/SceneObject.h"

enum class RotateAxis { x = 1, y = 2, z = 3 };

constexpr auto NamesOf(RotateAxis) {
    using enum RotateAxis;
    return std::to_array<engine::EnumName<RotateAxis>>({{"x", x}, {"y", y}, {"z", z}});
}

/// Turns its object about one of its own axes by the same angle in every frame, however long that is.
class LoopRotateLocal final : public engine::Component {
public:
    RotateAxis rotateAxis = RotateAxis::y;
    float speed = 5;  ///< Degrees a frame.

    void Describe(engine::Fields& fields) override { fields("rotateAxis", rotateAxis)("speed", speed); }

private:
    void OnFrame() override;
};
