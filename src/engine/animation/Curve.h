#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

/// How a curve gets from one key to the next.
enum class Blend {
    Smooth,  ///< Rounded, and never beyond the two keys.
    Linear,
    Step,
};

constexpr auto NamesOf(Blend) {
    return std::to_array<EnumName<Blend>>(
        {{"smooth", Blend::Smooth}, {"linear", Blend::Linear}, {"step", Blend::Step}});
}

/// A value that runs through keys as time passes, and holds its first and last key outside them.
/// docs/formats/animation.md describes how the keys are written.
template <class Value>
class CurveOf {
public:
    CurveOf() = default;
    /// The keys of a closed curve lie between the times 0 and 1, and its end leads back to its beginning.
    CurveOf(const Json& json, Blend blend, bool isClosed);
    static CurveOf FromJson(const Json& json) { return {json, Blend::Smooth, false}; }

    /// Zero when there are no keys.
    Value Evaluate(float time) const;

private:
    struct Key {
        float time = 0;
        Value value{};
        Value slope{};
    };

    void ReadKeys(const Json& json, bool isClosed);
    void FindSlopes(bool isClosed);

    std::vector<Key> keys;
    Blend blend = Blend::Smooth;
};

using Curve = CurveOf<float>;

}  // namespace engine
