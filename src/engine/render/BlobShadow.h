#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A soft round shadow straight below its object. It shows only on surfaces that lie at the floor's height, so it
/// ends at a platform's edge.
class BlobShadow final : public Component {
public:
    float radius = 0.35f;
    float strength = 0.35f;
    float floor = 0;  ///< World height.

    void Describe(Fields& fields) override { fields("radius", radius)("strength", strength)("floor", floor); }
};

}  // namespace engine
