#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class GpuMesh;

/// Triangles built from a list of simple shapes. docs/formats/models.md describes the format.
class Mesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float glow;  ///< 0 is lit, 1 shines by itself.
        Color color;
    };

    /// The run of `indices` that one of a renderer's materials draws.
    struct Slot {
        int first = 0;
        int count = 0;
    };

    static Mesh FromJson(const Json& json);

    Vec3 Centre() const { return (low + high) / 2.0f; }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three a triangle, clockwise from outside.
    std::vector<Slot> slots;
    Vec3 low = Zero, high = Zero;  ///< The corners of the box around it.

private:
    friend class GpuMesh;
    mutable std::shared_ptr<GpuMesh> gpu;
};

}  // namespace engine
