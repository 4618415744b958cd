#pragma once

#include <string>
#include <string_view>

#include "engine/render/Canvas.h"

namespace engine::ui {

/// One character at one size, as pictures. Lengths are pixels, from the character's place on the baseline.
struct Glyph {
    struct Sprite {
        const Texture* page = nullptr;  ///< None for a blank.
        Canvas::Area area;
        Canvas::Area uv;
    };

    Sprite body;
    Sprite outline;
    float advance = 0;
};

/// Draws characters when they are first needed. One that the default font lacks comes from "fallbackFont.ttc".
namespace Fonts {

/// `file` is a resource, with its extension. It is read at the first use.
void Register(std::string name, std::string file);
void SetDefault(std::string_view name);

/// A blank where there is no font.
const Glyph& GlyphOf(char32_t character, int pixelSize, int pixelOutline);

/// Forgets every glyph, as when the screen's scale has changed.
void Forget();
/// Changes with each `Forget`.
int Generation();

}  // namespace Fonts
}  // namespace engine::ui
