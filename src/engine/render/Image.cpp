/*
 * Draws SVG text into an image and writes images as PNG files through SDL_image. Both use
 * `ViewOf`, whose surface wraps the image's pixels without copying them and so must not outlive
 * them.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// The image's own memory, as SDL sees it.
OwnedSurface ViewOf(const Image& image) {
    return OwnedSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Pixel Pixel::From(Color color) {
    const auto byte = [](float value) {
        // The comparison also sends NaN to 0, since converting it to an integer is undefined.
        // Adding 0.5 rounds to the nearest: 0.5 becomes 127.5 + 0.5 = 128.
        return static_cast<std::uint8_t>(value > 0 ? Clamp01(value) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) return {};
    const OwnedSurface drawn(IMG_LoadSizedSVG_RW(stream, width, height));
    // The loader leaves the stream open, so it is closed here before the result is tested.
    SDL_RWclose(stream);
    if (!drawn) return {};

    Image image(width, height);
    // Copies all four channels as they are. Blending would darken see-through pixels by mixing
    // them with the new image's transparent black.
    SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(drawn.get(), nullptr, ViewOf(image).get(), nullptr);
    return image;
}

bool Image::SavePng(const std::string& path) const {
    const OwnedSurface view = ViewOf(*this);
    return view && IMG_SavePNG(view.get(), path.c_str()) == 0;
}

}  // namespace engine
