#pragma once

#include "engine/core/Clock.h"
#include "framework/core/TransformExtensionOrigin.h"

/// Bobs its object up and down about its parent's height.
class RescueWiggle final : public engine::Component {
public:
    bool isEnable = true;
    float angle = 0;      ///< The phase, in degrees.
    float smoothY = 250;  ///< Degrees a second.
    float maxY = 0.1f;

    void Describe(engine::Fields& fields) override {
        fields("isEnable", isEnable)("angle", angle)("smoothY", smoothY)("maxY", maxY);
    }

    void MoveIdle() {
        angle += engine::Clock::Delta() * smoothY;
        TransformExtensionOrigin::setLocalY(Object(), maxY * std::sin(engine::Radians(angle)));
    }

private:
    void OnPhysicsStep() override {
        if (isEnable) MoveIdle();
    }
};
