#pragma once

#include <memory>

#include "engine/ui/Object.h"

namespace engine {
class Texture;
}

namespace engine::ui {

/// The way in which a picture grows with its fill amount. `Radial` goes clockwise from the top.
enum class Fill { Right, Left, Up, Radial };

constexpr auto NamesOf(Fill) {
    return std::to_array<EnumName<Fill>>(
        {{"right", Fill::Right}, {"left", Fill::Left}, {"up", Fill::Up}, {"radial", Fill::Radial}});
}

/// An image: a texture stretched or nine-sliced over the object, or a plain rectangle without one.
class Picture : public Object {
public:
    using TexturePointer = std::shared_ptr<const Texture>;

    const TexturePointer& GetTexture() const { return texture; }
    void SetTexture(TexturePointer newTexture) { texture = std::move(newTexture); }

    /// How much of it is drawn, 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

protected:
    void Describe(Fields& fields) override;
    Vec2 NaturalSize() const override;
    void Draw(const Pen& pen) override { DrawIn(pen, {}, Size()); }

    void DrawIn(const Pen& pen, Vec2 low, Vec2 extent) const;

private:
    TexturePointer texture;
    float slice = 0;
    float sliceScale = 1;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    bool isAdditive = false;
};

}  // namespace engine::ui
