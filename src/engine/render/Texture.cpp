/*
 * Holds a picture as SVG text or as writable pixels, and finds an SVG's size without drawing it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Json.h"

namespace engine {
namespace {

constexpr float LargestSide = 2048;

/// The number at `index` among those in an attribute of the tag; 0 when there is none.
float NumberIn(const std::string& tag, const std::string& attribute, int index = 0) {
    // The leading space keeps `width` from matching inside `stroke-width`.
    const auto found = tag.find(' ' + attribute + '=');
    if (found == std::string::npos) return 0;
    // The 3 skips the space, the equals sign and the opening quote.
    const std::string value = tag.substr(std::min(found + attribute.size() + 3, tag.size()));
    const char* next = value.c_str();
    float number = 0;
    // `strtof` passes over white space but not commas, so in "0 0 64 32" index 2 gives 64. With no
    // number left it gives 0.
    for (int i = 0; i <= index; ++i) {
        char* end = nullptr;
        number = std::strtof(next, &end);
        next = end;
    }
    return number;
}

Vec2 SizeOf(const std::string& svg) {
    // Text with no svg tag gives an empty string here and so a size of 0, which FromBytes refuses.
    const auto start = std::min(svg.find("<svg"), svg.size());
    std::string tag = svg.substr(start, svg.find('>', start) - start);
    std::ranges::replace(tag, '\n', ' ');
    const Vec2 stated{NumberIn(tag, "width"), NumberIn(tag, "height")};
    return stated.x > 0 ? stated : Vec2{NumberIn(tag, "viewBox", 2), NumberIn(tag, "viewBox", 3)};
}

}  // namespace

Texture Texture::FromBytes(std::string bytes, const std::string& file) {
    Texture texture;
    texture.size = SizeOf(bytes);
    const auto fits = [](float side) { return side >= 1 && side <= LargestSide; };
    if (!fits(texture.size.x) || !fits(texture.size.y))
        throw ContentError(file + ": expected an <svg> with a width and a height from 1 to 2048");
    texture.svg = std::move(bytes);
    return texture;
}

Texture::Texture(int width, int height) : size(width, height), pixels(width, height) {}

void Texture::Write(int x, int y, const Image& patch) {
    // Both ends are clipped: a patch 4 wide at x = -1 copies its columns 1 to 3.
    for (int row = std::max(0, -y); row < std::min(patch.height, pixels.height - y); ++row)
        for (int column = std::max(0, -x); column < std::min(patch.width, pixels.width - x); ++column)
            pixels.At(x + column, y + row) = patch.At(column, row);
    ++version;
}

}  // namespace engine
