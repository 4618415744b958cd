/*
 * Maps the share of time to the share of the way, settling both ends first so that the formulas
 * see only times between them.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below zero first: at 0.5 it is 0.25 * (1.35079 - 1.70158), about -0.088, so `OutBack`
    // reaches 1.088 there.
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Shake ? 0 : 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        case Ease::OutCirc: return std::sqrt(1 - left * left);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::Shake: return std::sin(2 * Pi * t);
    }
    return t;
}

}  // namespace engine
