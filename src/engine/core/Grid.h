#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

/// Repeats an object or a shape on a grid that is centred on its position.
struct Grid {
    Vec3 count = One;
    Vec3 step = One;

    void Describe(Fields& fields);
    std::vector<Vec3> Offsets() const;
};

}  // namespace engine
