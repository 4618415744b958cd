#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/ui/Fonts.h"

namespace engine::ui {
namespace {

/// Glyphs are drawn finer than the screen, so that they stay sharp between pixels and in a pop.
constexpr float Oversampling = 1.5f;
constexpr float LargestPixelSize = 256;
constexpr float LineHeight = 1.25f;     ///< Of the font size.
constexpr float CapitalHeight = 0.7f;   ///< Of the font size.
constexpr float OutlineSpacing = 0.4f;  ///< Of the outline's width, between letters.
constexpr float ShrinkStep = 0.92f;
constexpr float SmallestShrink = 0.3f;

/// Takes the first character off UTF-8 text. A byte that starts none is one character of its own, drawn as U+FFFD, so
/// that it never takes the letters after it along.
char32_t TakeCharacter(std::string_view& text) {
    const auto [character, length] = PeekCharacter(text);
    text.remove_prefix(std::max<std::size_t>(length, 1));
    return length == 0 ? U'\uFFFD' : character;
}

}  // namespace

void TextLayout::Update(std::string_view newText, const TextStyle& style, Vec2 newBox, float pixelsPerUnit) {
    if (text == newText && box == newBox && generation == Fonts::Generation()) return;
    text = newText;
    box = newBox;
    generation = Fonts::Generation();

    const float pixelSize = std::round(Clamp(style.fontSize * pixelsPerUnit * Oversampling, 1.0f, LargestPixelSize));
    const float fullScale = style.fontSize / pixelSize;
    const float outline = std::round(style.outline / fullScale);
    const auto height = [&] { return pixelSize * (1 + LineHeight * static_cast<float>(lines.size() - 1)); };

    // A wrapping text is tried smaller and smaller, since that changes where its lines break.
    for (unitsPerPixel = fullScale;; unitsPerPixel *= ShrinkStep) {
        const float room = style.wraps ? box.x / unitsPerPixel - 2 * outline : INFINITY;
        BreakLines(static_cast<int>(pixelSize), static_cast<int>(outline), room);
        if (!style.wraps || height() * unitsPerPixel <= box.y || unitsPerPixel < fullScale * SmallestShrink) break;
    }
    const float widest = std::ranges::max(lines, {}, &Line::width).width + 2 * outline;
    unitsPerPixel = std::min({unitsPerPixel, box.x / std::max(widest, 1.0f), box.y / height()});

    const float side = style.align == Align::Left ? 0 : style.align == Align::Center ? 0.5f : 1;
    float baseline = (pixelSize * (1 + CapitalHeight) - height()) / 2;
    std::size_t next = 0;
    for (const Line& line : lines) {
        const float left = outline - (line.width + 2 * outline) * side;
        for (; next < line.end; ++next) {
            Vec2& place = letters[next].place;
            place = Vec2{box.x * side, box.y / 2} + Vec2{left + place.x, baseline} * unitsPerPixel;
        }
        baseline += pixelSize * LineHeight;
    }
}

/// Leaves each letter at its distance in pixels from the start of its line.
void TextLayout::BreakLines(int pixelSize, int pixelOutline, float maxWidth) {
    letters.clear();
    lines.clear();
    float x = 0;
    Line atLastSpace{0, 0};
    float wordStart = 0;

    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = TakeCharacter(rest);
        if (character == '\n') {
            lines.push_back({letters.size(), x});
            x = wordStart = 0;
            continue;
        }
        const Glyph& glyph = Fonts::GlyphOf(character, pixelSize, pixelOutline);
        const float advance = glyph.advance + OutlineSpacing * static_cast<float>(pixelOutline);
        if (character == ' ') {
            atLastSpace = {letters.size(), x};
            wordStart = x += advance;
            continue;
        }
        if (x + advance > maxWidth && wordStart > 0) {
            lines.push_back(atLastSpace);
            for (std::size_t i = atLastSpace.end; i < letters.size(); ++i) letters[i].place.x -= wordStart;
            x -= std::exchange(wordStart, 0);
        }
        letters.push_back({&glyph, {x, 0}});
        x += advance;
    }
    lines.push_back({letters.size(), x});
}

}  // namespace engine::ui
