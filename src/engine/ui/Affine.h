#pragma once

#include "engine/core/Math.h"

namespace engine::ui {

/// A 2D mapping that keeps straight lines straight: where the origin and the two unit steps land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{};

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
    }

    /// The mapping flattens everything to a line or a point, and cannot be undone.
    bool IsFlat() const { return std::abs(Determinant()) < 1e-8f; }
    /// The point that lands on `mapped`; zero for a flat mapping.
    Vec2 Undo(Vec2 mapped) const {
        const Vec2 d = mapped - origin;
        return IsFlat() ? Vec2{} : Vec2{d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y} / Determinant();
    }

private:
    float Determinant() const { return x.x * y.y - x.y * y.x; }
};

}  // namespace engine::ui
