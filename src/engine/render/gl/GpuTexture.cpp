/*
 * Binds textures, first bringing the driver's copy up to date. A copy is uploaded again when the
 * texture's version or the wanted fineness differs from its own; fineness starts at 0, so the
 * first bind uploads.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Pictures are authored for a view 720 wide. Well beyond that they are drawn twice as finely.
int FinenessOfScreen() { return Screen::Width() > 800 ? 2 : 1; }

}  // namespace

void GpuTexture::Bind(const Texture& texture, Edges edges) {
    if (!Gl::IsLive()) return;
    if (!texture.gpu) texture.gpu = std::make_shared<GpuTexture>();
    GpuTexture& copy = *texture.gpu;
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const bool isSvg = !texture.svg.empty();
    const int fineness = isSvg ? FinenessOfScreen() : 1;
    if (copy.fineness != fineness || copy.version != texture.version) {
        const glm::ivec2 size = glm::ceil(texture.size * static_cast<float>(fineness));
        if (!Gl::IsLive()) return;
        copy.Upload(isSvg ? Image::FromSvg(texture.svg, size.x, size.y) : texture.pixels, isSvg);
        copy.fineness = fineness;
        copy.version = texture.version;
    }

    if (!Gl::IsLive()) return;
    const GLint wrap = edges == Edges::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The wrap mode belongs to the texture object, and a new one starts at GL_REPEAT, just as the
    // remembered value does.
    if (copy.wrap == wrap) return;
    copy.wrap = wrap;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, wrap);
}

void GpuTexture::Upload(Image image, bool hasSmallerCopies) {
    // Adding 127 rounds to the nearest value: 201 at opacity 128 gives 25855 / 255 = 101, where
    // plain division would give 100.
    for (Pixel& pixel : image.pixels)
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // OpenGL's default filter expects smaller copies, and a texture without them would be
    // incomplete, so the filter is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasSmallerCopies ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (hasSmallerCopies) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine
