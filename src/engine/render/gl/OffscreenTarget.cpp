/*
 * Gives drawing a framebuffer of its own and brings the result back as an upright, opaque image.
 */
#include "engine/render/gl/OffscreenTarget.h"

#include <algorithm>

namespace engine {

OffscreenTarget::OffscreenTarget(glm::ivec2 size, int samples) : size(size) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    // Attaching acts on the bound framebuffer, so this comes before both calls. It stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void OffscreenTarget::CopyTo(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image OffscreenTarget::Read() const {
    Image image(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first. Rows are swapped in pairs: of 5, row 0 trades with 4
    // and 1 with 3, while 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + size.x, &image.At(0, size.y - 1 - y));
    // The picture counts as opaque, whatever opacity drawing left in the buffer.
    for (Pixel& pixel : image.pixels) pixel.a = 255;
    return image;
}

}  // namespace engine
