#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// The driver's copy of a texture, with its colours multiplied by their opacity.
class GpuTexture {
public:
    enum class Edges { Clamp, Repeat };

    /// Brings the copy up to date first.
    static void Bind(const Texture& texture, Edges edges);

private:
    void Upload(Image image, bool hasSmallerCopies);

    Gl::TextureName name;
    std::uint32_t version = 0;
    int fineness = 0;  ///< Pixels for each unit of an SVG; 0 before the first upload.
    GLint wrap = GL_REPEAT;
};

}  // namespace engine
