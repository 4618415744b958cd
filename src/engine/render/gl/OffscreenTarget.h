#pragma once

#include "engine/render/Image.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// A picture in the driver's memory that can be drawn into in place of the window.
class OffscreenTarget {
public:
    /// With `samples` above 0 its edges are smooth, and it must be copied before it can be read.
    OffscreenTarget(glm::ivec2 size, int samples);

    GLuint Name() const { return framebuffer; }

    /// To a framebuffer of the same size; 0 is the window.
    void CopyTo(GLuint target) const;
    Image Read() const;

private:
    glm::ivec2 size;
    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer color;
    Gl::Renderbuffer depthAndStencil;
};

}  // namespace engine
