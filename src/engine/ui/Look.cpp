#include "engine/ui/Look.h"

#include "engine/ui/Packages.h"
#include "engine/ui/Picture.h"

namespace engine::ui {
namespace {

template <class T>
void Blend(std::optional<T>& value, const std::optional<T>& from, float fraction) {
    if (value && from && fraction != 1) value = *from + (*value - *from) * fraction;
}

}  // namespace

void Look::Describe(Fields& fields) {
    std::optional<Json> url;
    fields("pos", pos)("scale", scale)("rotation", rotation)("alpha", alpha)("color", color)("visible", visible);
    fields("image", url);
    if (url) image = Packages::ReadPicture(*url);
}

void Look::Complete(const Look& other, const Object& object) {
    if (other.pos && !pos) pos = object.Offset();
    if (other.scale && !scale) scale = object.Scale();
    if (other.rotation && !rotation) rotation = object.Rotation();
    if (other.alpha && !alpha) alpha = object.Alpha();
    if (other.color && !color) color = object.Tint();
    if (other.visible && !visible) visible = object.IsVisible();
    if (const auto* picture = dynamic_cast<const Picture*>(&object); picture && other.image && !image)
        image = picture->GetTexture();
}

Look Look::Toward(const Look& to, float fraction) const {
    if (fraction == 0) return *this;
    Look between = to;
    Blend(between.pos, pos, fraction);
    Blend(between.scale, scale, fraction);
    Blend(between.rotation, rotation, fraction);
    Blend(between.alpha, alpha, fraction);
    Blend(between.color, color, Clamp01(fraction));
    return between;
}

void Look::ApplyTo(Object& object) const {
    if (pos) object.SetOffset(*pos);
    if (scale) object.SetScale(*scale);
    if (rotation) object.SetRotation(*rotation);
    if (alpha) object.SetAlpha(*alpha);
    if (color) object.SetTint(*color);
    if (visible) object.SetVisible(*visible);
    if (auto* picture = image ? dynamic_cast<Picture*>(&object) : nullptr) picture->SetTexture(image);
}

}  // namespace engine::ui
