/*
 * Reads a text's style from its package and draws the text in layers. Each draw first brings the
 * layout up to date with the text, box and pixel scale, then takes the letters and their places
 * from it.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Fonts.h"
#include "engine/ui/Pen.h"

namespace engine::ui {
namespace {

constexpr float UsualOutline = 0.1f;  ///< Of the font size.
constexpr float ShadowDrop = 0.7f;    ///< Of the outline's width.

}  // namespace

void Label::Describe(Fields& fields) {
    Object::Describe(fields);
    fields("text", text)("fontSize", style.fontSize)("align", style.align)("wrap", style.wraps);
    // Has to follow the reading of the font size, which it depends on: a size of 20 gives an
    // outline of 2, unless the package sets its own.
    style.outline = style.fontSize * UsualOutline;
    fields("outline", style.outline)("outlineColor", outlineColor);
    fields.Check(style.fontSize >= 1, "the font size must be at least 1");
    fields.Check(style.outline >= 0 && style.outline <= style.fontSize, "the outline must be from 0 to the font size");
}

void Label::DrawText(const Pen& pen, std::string_view shown) {
    if (shown.empty()) return;
    layout.Update(shown, style, Size(), pen.pixelsPerUnit);

    const auto drawLayer = [&](Glyph::Sprite Glyph::*layer, Color color, float drop) {
        for (const auto& [glyph, place] : layout.Letters()) {
            const auto& [page, area, uv] = glyph->*layer;
            const Vec2 origin = place + Vec2{0, drop};
            const float unit = layout.UnitsPerPixel();
            if (page) pen.DrawRectangle(page, {origin + area.low * unit, origin + area.high * unit}, uv, color);
        }
    };
    // Painted from back to front, each layer for the whole text, so no letter's outline covers its
    // neighbour's body. An outline of 2 drops the shadow by 1.4.
    drawLayer(&Glyph::outline, outlineColor, style.outline * ShadowDrop);
    drawLayer(&Glyph::outline, outlineColor, 0);
    drawLayer(&Glyph::body, Tint(), 0);
}

}  // namespace engine::ui
