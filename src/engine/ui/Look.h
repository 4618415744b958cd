#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Fields.h"

namespace engine {
class Texture;
}

namespace engine::ui {

class Object;

/// Some of an object's values, as a controller page, a transition or an idle motion sets them.
struct Look {
    std::optional<Vec2> pos;  ///< Of the centre, from the object's anchor.
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::optional<Color> color;
    std::optional<bool> visible;
    std::shared_ptr<const Texture> image;

    void Describe(Fields& fields);

    /// Takes from `object` the values that `other` sets and this does not.
    void Complete(const Look& other, const Object& object);
    /// `fraction` may overshoot. What cannot be blended is as in `to` once the fraction is above 0.
    Look Toward(const Look& to, float fraction) const;
    void ApplyTo(Object& object) const;
};

}  // namespace engine::ui
