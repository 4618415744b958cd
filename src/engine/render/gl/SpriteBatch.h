#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// Unlit triangles, gathered into one draw call for as long as their texture stays the same.
class SpriteBatch {
public:
    SpriteBatch();

    /// `toClip` holds for all that is added from now on.
    void Begin(const glm::mat4& toClip);
    /// No texture is plain white.
    void Use(const Texture* texture, bool isGrayed = false);
    /// One corner of a triangle. `additive` runs from 0, which covers what is behind, to 1, which adds to it.
    void Add(Vec3 position, Vec2 uv, Color color, float additive = 0);
    /// The whole texture; `right` and `up` reach from the centre to its edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, Color color, float additive = 0);
    void Flush();

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Pixel color;  ///< Multiplied by its opacity.
    };

    Gl::Program program;
    Gl::VertexArray layout;
    Gl::Buffer buffer;
    Texture white{1, 1};

    std::vector<Vertex> vertices;
    glm::mat4 toClip{1};
    const Texture* texture = nullptr;
    bool isGrayed = false;
};

}  // namespace engine
