#include "engine/ui/Pen.h"

#include "engine/ui/Object.h"

namespace engine::ui {

void Pen::DrawChild(Object& child) const {
    if (!child.IsShown() || child.alpha <= 0) return;
    Pen inner = *this;
    inner.toGlobal = toGlobal * child.ToParent();
    inner.shade.a *= Clamp01(child.alpha);
    inner.isGrayed |= !child.isEnabled;
    child.Draw(inner);
}

Pen Pen::ClippedTo(Vec2 size) const {
    const Vec2 first = toGlobal({});
    const Vec2 last = toGlobal(size);
    Area area{glm::min(first, last), glm::max(first, last)};
    if (clip) area = {glm::max(area.low, clip->low), glm::min(area.high, clip->high)};

    Pen clipped = *this;
    clipped.clip = area;
    canvas.SetClip(area);
    return clipped;
}

void Pen::DrawRectangle(const Texture* texture, Area area, Area uv, Color color, bool isAdditive) const {
    canvas.DrawQuad(
        {texture, isAdditive, isGrayed},
        {Vertex(area.low, uv.low, color), Vertex({area.high.x, area.low.y}, {uv.high.x, uv.low.y}, color),
         Vertex(area.high, uv.high, color), Vertex({area.low.x, area.high.y}, {uv.low.x, uv.high.y}, color)});
}

}  // namespace engine::ui
