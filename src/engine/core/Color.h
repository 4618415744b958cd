#pragma once

#include <optional>
#include <string_view>

namespace engine {

class Json;

/// Red, green, blue and opacity, each 0..1, as they reach the screen.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view html);
    static Color FromJson(const Json& json);

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
