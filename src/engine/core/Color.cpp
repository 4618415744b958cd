/*
 * Turns hexadecimal colour text into four float channels. Parse answers nothing for malformed
 * text, and FromJson turns that into a content error that names the place.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

#include "engine/core/Json.h"

namespace engine {

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) return {};
    html.remove_prefix(1);
    if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8) return {};

    const std::size_t digits = html.size() <= 4 ? 1 : 2;
    // Opacity stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a pointer short of the end
        // means bad text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
        // One digit spans 0 to 15, so "#f80" gives 1, 8/15 and 0.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromJson(const Json& json) {
    const auto color = Parse(json.Text());
    if (!color) json.Fail("expected a colour such as \"#ff8800\"");
    return *color;
}

}  // namespace engine
