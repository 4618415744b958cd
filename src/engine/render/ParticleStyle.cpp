/*
 * Reads particle styles and their ranges from content, and checks the values once all fields are
 * in.
 */
#include "engine/render/ParticleStyle.h"

namespace engine {

Range Range::FromJson(const Json& json) {
    // A lone 2 gives {2, 2}. Two numbers may come in either order, as [5, 3] is sorted into {3,
    // 5}.
    const Vec2 ends = json.Is(Json::Kind::List) ? Read<Vec2>(json) : Vec2(Read<float>(json));
    return {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void ParticleStyle::Describe(Fields& fields) {
    fields("shape", shape)("radius", radius)("angle", angle)("box", box)("lifetime", lifetime)("speed", speed);
    fields("drift", drift)("gravity", gravity)("drag", drag)("orbit", orbit)("isInWorld", isInWorld);
    fields("texture", texture)("facing", facing)("stretch", stretch)("size", size)("sizeOverLife", sizeOverLife);
    fields("rotation", rotation)("spin", spin)("colors", colors)("colorOverLife", colorOverLife);
    fields("alphaOverLife", alphaOverLife)("additive", additive);
    // Testing `low` covers both ends, since `Range::FromJson` puts the smaller number there.
    fields.Check(lifetime.low > 0, "lifetime is above 0");
    fields.Check(!sizeOverLife.empty() && !colors.empty() && !colorOverLife.empty() && !alphaOverLife.empty(),
                 "a list of colours or factors cannot be empty");
}

}  // namespace engine
