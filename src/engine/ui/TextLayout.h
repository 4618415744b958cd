#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace engine::ui {

struct Glyph;

enum class Align { Left, Center, Right };

constexpr auto NamesOf(Align) {
    using enum Align;
    return std::to_array<EnumName<Align>>({{"left", Left}, {"center", Center}, {"right", Right}});
}

struct TextStyle {
    float fontSize = 32;
    float outline = 0;
    Align align = Align::Center;
    bool wraps = false;
};

/// Where the letters of a text stand in a box. It is worked out again only when something has changed.
class TextLayout {
public:
    struct Letter {
        const Glyph* glyph;  ///< Lasts as long as `Fonts::Generation` stays the same.
        Vec2 place;          ///< On the baseline, in the box's units.
    };

    void Update(std::string_view text, const TextStyle& style, Vec2 box, float pixelsPerUnit);

    const std::vector<Letter>& Letters() const { return letters; }
    /// The size of one pixel of the glyphs, in the box's units.
    float UnitsPerPixel() const { return unitsPerPixel; }

private:
    struct Line {
        std::size_t end;  ///< One past its last letter.
        float width;
    };

    void BreakLines(int pixelSize, int pixelOutline, float maxWidth);

    std::string text;
    Vec2 box{};
    int generation = -1;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float unitsPerPixel = 1;
};

}  // namespace engine::ui
