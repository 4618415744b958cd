#pragma once

#include "engine/scene/Component.h"

/// A platform that swings about its vertical axis and back, and rests in between.
class RotateBridge final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    float angle = -90;     ///< Degrees.
    float rotateTime = 5;  ///< Seconds that a swing takes.
    float interval = 10;   ///< Seconds from the end of one swing to the end of the next.
    float delay = 1;       ///< Seconds before the first.

    bool isWork = false;
    bool isBack = false;
    float curTime = 0;  ///< Counts down to the first swing, and then to the end of each.
    engine::Vec3 from{};
};
