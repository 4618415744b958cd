#pragma once

#include "engine/render/Canvas.h"
#include "engine/ui/Affine.h"

namespace engine::ui {

class Object;

/// The canvas as one object sees it: in its own units, and with what it inherits from its ancestors.
struct Pen {
    using Area = Canvas::Area;

    Canvas& canvas;
    float pixelsPerUnit = 1;  ///< Of an object that is not scaled.
    Affine toGlobal;
    Color shade;
    bool isGrayed = false;
    std::optional<Area> clip;

    void DrawChild(Object& child) const;
    /// Keeps what the new pen draws inside a rectangle of this size. `RestoreClip` of this pen ends that.
    Pen ClippedTo(Vec2 size) const;
    void RestoreClip() const { canvas.SetClip(clip); }

    Canvas::Vertex Vertex(Vec2 point, Vec2 uv, Color color) const { return {toGlobal(point), uv, color * shade}; }
    void DrawRectangle(const Texture* texture, Area area, Area uv, Color color, bool isAdditive = false) const;
};

}  // namespace engine::ui
