/*
 * Makes pictures of characters on demand and caches them by character, pixel size and outline. On
 * a miss, GlyphOf has MakeGlyph choose a font, render the body and the outline, and pack their
 * inked parts into atlas pages. Everything shares the one State behind Now. Glyphs point into the
 * atlas pages, so Forget drops both together and raises the generation, which tells holders of
 * glyph references that theirs are gone.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <list>
#include <map>
#include <tuple>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine::ui::Fonts {
namespace {

constexpr int PageSize = 1024;
constexpr int Padding = 1;  ///< Clear pixels round a glyph, for its edges to blend with.

/// A font file, opened at its first use and never closed.
struct Face {
    std::string file;
    // Has to live as long as `font`, which goes on reading from this memory.
    std::string bytes;
    TTF_Font* font = nullptr;
    bool isTried = false;

    TTF_Font* Open() {
        // Marked before the attempt, so a file that fails is read and reported once, and later
        // calls return null.
        if (std::exchange(isTried, true)) return font;
        bytes = Resources::Read(file).value_or("");
        if (!bytes.empty() && TTF_Init() == 0)
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, 12);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        if (!font) Log::Problem("cannot read the font {}", file);
        return font;
    }
};

/// Packs pictures into textures, in shelves.
struct Atlas {
    // A list, because sprites keep pointers to its pages and a vector would move them as it grows.
    std::list<Texture> pages;
    glm::ivec2 next{};
    int shelfHeight = 0;

    Glyph::Sprite Add(const Image& image, Vec2 corner) {
        if (image.pixels.empty()) return {};
        // A picture that does not fit in the width starts a new shelf below the tallest picture of
        // this one: at {1000, 0} with a shelf height of 30, one that is 40 wide goes to {0, 30}.
        if (next.x + image.width > PageSize) next = {0, next.y + std::exchange(shelfHeight, 0)};
        if (pages.empty() || next.y + image.height > PageSize) {
            pages.emplace_back(PageSize, PageSize);
            next = {};
            shelfHeight = 0;
        }
        pages.back().Write(next.x, next.y, image);
        const Vec2 size(image.width, image.height);
        const Canvas::Area uv{Vec2(next) / Vec2(PageSize), (Vec2(next) + size) / Vec2(PageSize)};
        next.x += image.width;
        shelfHeight = std::max(shelfHeight, image.height);
        return {&pages.back(), {corner, corner + size}, uv};
    }
};

struct State {
    std::map<std::string, Face, std::less<>> faces;
    // Points into `faces`, whose entries stay put when others are added.
    Face* defaultFace = nullptr;
    Face fallback{"fallbackFont.ttc"};
    Atlas atlas;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    int generation = 0;
};

State& Now() { return Immortal<State>(); }

/// The inked part of a character, in white.
struct Ink {
    Image image;
    Vec2 corner{};  ///< In the line that the font library drew.

    Vec2 Size() const { return Vec2(image.width, image.height); }
};

// Cuts the drawn line down to its visible pixels plus the padding. A failed render and a character
// without ink, such as a space, both give an empty image.
Ink Render(TTF_Font* font, char32_t character, int outline) {
    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> line(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // The outline is a setting of the shared font, so it is put back before the font is measured
    // or used again.
    TTF_SetFontOutline(font, 0);
    if (!line) return {};

    const auto alphaAt = [&](int x, int y) {
        return static_cast<std::uint8_t>(static_cast<const Uint32*>(line->pixels)[y * line->pitch / 4 + x] >> 24);
    };
    // Starts inside out, so the first inked pixel sets both corners, and `high` stays at -1 if
    // there is none.
    glm::ivec2 low{line->w, line->h}, high{-1, -1};
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};

    const glm::ivec2 corner = low - Padding;
    // With ink from x 3 to 7, the corner is 2 and the width 7: five inked columns and a clear one
    // on each side.
    Ink ink{Image(high.x - corner.x + 1 + Padding, high.y - corner.y + 1 + Padding), corner};
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) ink.image.At(x - corner.x, y - corner.y) = {255, 255, 255, alphaAt(x, y)};
    return ink;
}

TTF_Font* FontFor(char32_t character) {
    TTF_Font* font = Now().defaultFace ? Now().defaultFace->Open() : nullptr;
    return font && TTF_GlyphIsProvided32(font, character) ? font : Now().fallback.Open();
}

Glyph MakeGlyph(char32_t character, int pixelSize, int pixelOutline) {
    TTF_Font* font = FontFor(character);
    int left = 0, advance = 0;
    if (!font || TTF_SetFontSize(font, pixelSize) != 0) return {};
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, &advance);

    const Ink body = Render(font, character, 0);
    // Moves the corner from the top of the drawn line to the baseline, where up is negative. With
    // a left bearing of -2, an ascent of 20 and ink at {0, 4}, it is {-2, -16}.
    const Vec2 corner = body.corner + Vec2(std::min(left, 0), -TTF_FontAscent(font));
    Glyph glyph{.body = Now().atlas.Add(body.image, corner), .advance = static_cast<float>(advance)};
    if (pixelOutline > 0 && glyph.body.page) {
        const Ink outline = Render(font, character, pixelOutline);
        // Centres the outline on the body: if it is 6 pixels wider, it starts 3 further left.
        glyph.outline = Now().atlas.Add(outline.image, corner + (body.Size() - outline.Size()) / 2.0f);
    }
    return glyph;
}

}  // namespace

// A name that is already registered keeps its first file.
void Register(std::string name, std::string file) { Now().faces.try_emplace(std::move(name), Face{std::move(file)}); }

void SetDefault(std::string_view name) {
    const auto face = Now().faces.find(name);
    // An unknown name leaves every character to the fallback font.
    Now().defaultFace = face == Now().faces.end() ? nullptr : &face->second;
    Forget();
}

const Glyph& GlyphOf(char32_t character, int pixelSize, int pixelOutline) {
    const auto [entry, isNew] = Now().glyphs.try_emplace({character, pixelSize, pixelOutline});
    // A blank from a failure is cached too, and not tried again until Forget.
    if (isNew) entry->second = MakeGlyph(character, pixelSize, pixelOutline);
    return entry->second;
}

void Forget() {
    Now().glyphs.clear();
    Now().atlas = {};
    ++Now().generation;
}

int Generation() { return Now().generation; }

}  // namespace engine::ui::Fonts
