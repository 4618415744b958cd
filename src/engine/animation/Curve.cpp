/*
 * Builds a curve from JSON keys and reads values off it. The constructor reads the keys, closes a
 * loop with a copy of its first key, and then works out the slopes, which need the final set of
 * keys. Evaluate finds the two keys around a time and blends between them.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace engine {
namespace {

/// The slope at a key between two stretches. Flat at a peak or a valley, which keeps the curve from overshooting.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Vec3 SlopeBetween(Vec3 before, Vec3 after) {
    return {SlopeBetween(before.x, after.x), SlopeBetween(before.y, after.y), SlopeBetween(before.z, after.z)};
}

}  // namespace

template <class Value>
CurveOf<Value>::CurveOf(const Json& json, KeyBlend blend, bool isClosed) : blend(blend) {
    ReadKeys(json, isClosed);
    if (keys.empty()) json.Fail("a curve needs a key");
    if (isClosed && keys.size() > 1) {
        if (keys.front().time != 0 || keys.back().time > 1) json.Fail("a loop's keys begin at 0 and end by 1");
        // Keys at 0, 0.25 and 0.5 get a fourth at 1 with the first one's value. A last key written
        // at 1 keeps its own value.
        if (keys.back().time < 1) keys.push_back({1, keys.front().value});
    }
    FindSlopes(isClosed);
}

template <class Value>
void CurveOf<Value>::ReadKeys(const Json& json, bool isClosed) {
    if (json.Is(Json::Kind::List)) {
        // Four open values lie at 0, 1/3, 2/3 and 1. Four closed ones lie at 0, 0.25, 0.5 and
        // 0.75, which leaves the last stretch for the way back.
        const float stretches = std::max(1.0f, static_cast<float>(json.Items().size()) - (isClosed ? 0 : 1));
        for (const Json& item : json.Items())
            keys.push_back({static_cast<float>(keys.size()) / stretches, Read<Value>(item)});
        return;
    }
    for (const auto& [text, value] : json.Members()) {
        const auto time = ParseNumber<float>(text);
        // Equal times are refused too, as FindSlopes and Evaluate divide by the time between keys.
        if (!time || !std::isfinite(*time) || (!keys.empty() && *time <= keys.back().time))
            value.Fail("the times of keys are rising numbers");
        keys.push_back({*time, Read<Value>(value)});
    }
}

template <class Value>
void CurveOf<Value>::FindSlopes(bool isClosed) {
    const auto riseTo = [this](std::size_t i) {
        return (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
    };
    const std::size_t last = keys.size() - 1;
    // Rises of 1 and 3 give a slope of 1.5, nearer to the gentler one. The ends of an open curve
    // keep slope 0.
    for (std::size_t i = 1; i < last; ++i) keys[i].slope = SlopeBetween(riseTo(i), riseTo(i + 1));
    // Both sides of the seam share one slope, so a loop passes through it without a kink.
    if (isClosed && last > 0) keys.front().slope = keys.back().slope = SlopeBetween(riseTo(last), riseTo(1));
}

template <class Value>
Value CurveOf<Value>::Evaluate(float time) const {
    if (keys.empty()) return {};
    // The first key later than `time`; a key exactly at `time` is therefore the one to start from.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end() || blend == KeyBlend::Step) return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    if (blend == KeyBlend::Linear) return Lerp(from.value, to->value, t);
    const float left = 1 - t;
    // A cubic Hermite curve: the eased step between the values, plus a share of each slope that
    // vanishes at both keys.
    return Lerp(from.value, to->value, t * t * (3 - 2 * t)) + (from.slope * left - to->slope * t) * (span * t * left);
}

// The members are defined here and not in the header, so another value type needs a line of its
// own.
template class CurveOf<float>;
template class CurveOf<Vec3>;

}  // namespace engine
