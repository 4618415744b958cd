#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace engine {

class GpuTexture;

/// A picture to draw with: an SVG resource, or pixels that the program writes. It reaches the graphics driver only
/// when it is first drawn, so it can be made and measured without one.
class Texture {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".svg"};
    static Texture FromBytes(std::string bytes, const std::string& file);

    /// Transparent until written to.
    Texture(int width, int height);

    /// The size it was authored or made with, however finely it is drawn.
    Vec2 Size() const { return size; }

    /// Copies `patch` to the place whose top left corner is given. What lies outside is left out.
    void Write(int x, int y, const Image& patch);

private:
    friend class GpuTexture;

    Texture() = default;

    Vec2 size{};
    std::string svg;
    Image pixels;
    std::uint32_t version = 0;
    mutable std::shared_ptr<GpuTexture> gpu;
};

}  // namespace engine
