/*
 * Holds a particle system's settings as plain values with defaults, and the names by which content
 * picks its enums. A `Range` stands where particles may differ from one another, and `Draw` turns
 * it into a number with the caller's random source.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"

namespace engine {

/// A number, or two between which each use draws one.
struct Range {
    float low = 0, high = 0;

    static Range FromJson(const Json& json);
    // Draws anew on each call, so a number that has to last must be stored by the caller.
    float Draw(RandomSource& random) const { return random.Float(low, high); }
};

enum class EmitterShape { Sphere, Dome, Ring, Cone, Box };

constexpr auto NamesOf(EmitterShape) {
    using enum EmitterShape;
    // A new shape needs an entry here before content can name it.
    return std::to_array<EnumName<EmitterShape>>(
        {{"sphere", Sphere}, {"dome", Dome}, {"ring", Ring}, {"cone", Cone}, {"box", Box}});
}

enum class ParticleFacing { Camera, Ground, Motion };

constexpr auto NamesOf(ParticleFacing) {
    using enum ParticleFacing;
    return std::to_array<EnumName<ParticleFacing>>({{"camera", Camera}, {"ground", Ground}, {"motion", Motion}});
}

/// Where a system's particles start, how they move and how they look. docs/formats/particles.md describes the fields.
struct ParticleStyle {
    EmitterShape shape = EmitterShape::Sphere;
    Range radius;
    float angle = 25;
    Vec3 box = One;

    // `Describe` rejects a `low` of 0 or less.
    Range lifetime{1, 1};
    Range speed;
    Vec3 drift = Zero;
    float gravity = 0;
    float drag = 0;
    float orbit = 0;
    bool isInWorld = false;

    Asset<Texture> texture;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 1;
    Range size{0.3f, 0.3f};
    // The braces make a list that holds the one factor 1, not a list of length 1 filled with zero.
    std::vector<float> sizeOverLife{1};
    Range rotation;
    Range spin;
    // Holds one default colour. Plain empty braces would leave the list empty, which `Describe`
    // rejects.
    std::vector<Color> colors{Color{}};
    std::vector<Color> colorOverLife{Color{}};
    std::vector<float> alphaOverLife{1, 1, 0};
    float additive = 0;

    void Describe(Fields& fields);
};

}  // namespace engine
