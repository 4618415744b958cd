#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace engine {

/// How a curve gets from one key to the next.
enum class KeyBlend {
    Smooth,  ///< Rounded, and never beyond the two keys.
    Linear,
    Step,
};

constexpr auto NamesOf(KeyBlend) {
    return std::to_array<EnumName<KeyBlend>>(
        {{"smooth", KeyBlend::Smooth}, {"linear", KeyBlend::Linear}, {"step", KeyBlend::Step}});
}

/// A value that runs through keys as time passes, and holds its first and last key outside them.
/// docs/formats/animation.md describes how the keys are written.
template <class Value>
class CurveOf {
public:
    CurveOf() = default;
    /// The keys of a closed curve lie between the times 0 and 1, and its end leads back to its beginning.
    CurveOf(const Json& json, KeyBlend blend, bool isClosed);
    static CurveOf FromJson(const Json& json) { return {json, KeyBlend::Smooth, false}; }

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
    KeyBlend blend = KeyBlend::Smooth;
};

using Curve = CurveOf<float>;

}  // namespace engine
