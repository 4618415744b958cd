#include "engine/ui/Picture.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Packages.h"
#include "engine/ui/Pen.h"

namespace engine::ui {
namespace {

/// A stretch of one axis of the picture, and the part of the texture that it shows.
struct Span {
    float from, to, uvFrom, uvTo;

    bool IsEmpty() const { return to <= from; }
    Span Within(float low, float high) const {
        if (IsEmpty()) return *this;
        const auto uvAt = [&](float place) { return Lerp(uvFrom, uvTo, (place - from) / (to - from)); };
        return {std::max(from, low), std::min(to, high), uvAt(low), uvAt(high)};
    }
};

/// Border, middle and border of one axis, cut down to the share from `low` to `high`.
std::array<Span, 3> Slices(float start, float length, float border, float uvBorder, float low, float high) {
    const float end = start + length;
    std::array<Span, 3> spans{{{start, start + border, 0, uvBorder},
                               {start + border, end - border, uvBorder, 1 - uvBorder},
                               {end - border, end, 1 - uvBorder, 1}}};
    for (Span& span : spans) span = span.Within(start + length * low, start + length * high);
    return spans;
}

/// Where the ray from the middle of the unit square meets its edge, `turns` clockwise from the top.
Vec2 OnEdge(float turns) {
    const Vec2 ray{std::sin(turns * 2 * Pi), -std::cos(turns * 2 * Pi)};
    return Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

void Picture::Describe(Fields& fields) {
    Object::Describe(fields);
    std::optional<Json> url;
    fields("image", url)("slice", slice)("sliceScale", sliceScale)("additive", isAdditive);
    fields("fill", fill)("fillAmount", fillAmount);
    if (url && !url->Text().empty()) texture = Packages::ReadPicture(*url);
}

Vec2 Picture::NaturalSize() const { return texture && slice == 0 ? texture->Size() : Vec2{}; }

void Picture::DrawIn(const Pen& pen, Vec2 low, Vec2 extent) const {
    if (fill == Fill::Radial) {
        constexpr float Eighth = 0.125f;  // No triangle reaches round a corner.
        const auto vertex = [&](Vec2 uv) { return pen.Vertex(low + uv * extent, uv, Tint()); };
        for (float turns = 0; turns < fillAmount; turns += Eighth) {
            const Vec2 last = OnEdge(std::min(turns + Eighth, fillAmount));
            pen.canvas.DrawTriangles({texture.get(), isAdditive, pen.isGrayed},
                                     std::array{vertex(Vec2(0.5f)), vertex(OnEdge(turns)), vertex(last)});
        }
        return;
    }

    const float border = std::min({slice * sliceScale, extent.x / 2, extent.y / 2});
    const Vec2 uvBorder = texture ? slice / texture->Size() : Vec2{};
    const auto columns = Slices(low.x, extent.x, border, uvBorder.x, fill == Fill::Left ? 1 - fillAmount : 0,
                                fill == Fill::Right ? fillAmount : 1);
    for (const Span& row : Slices(low.y, extent.y, border, uvBorder.y, fill == Fill::Up ? 1 - fillAmount : 0, 1)) {
        for (const Span& column : columns) {
            if (row.IsEmpty() || column.IsEmpty()) continue;
            pen.DrawRectangle(texture.get(), {{column.from, row.from}, {column.to, row.to}},
                              {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}, Tint(), isAdditive);
        }
    }
}

}  // namespace engine::ui
