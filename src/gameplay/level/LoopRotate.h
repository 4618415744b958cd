#pragma once

#include "engine/scene/Component.h"

/// Turns its object about its own axes, for ever.
class LoopRotate final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFrame() override;

    bool rotateX = false, rotateY = true, rotateZ = false;
    float speedX = 150, speedY = 150, speedZ = 150;  ///< Degrees a second.
};
