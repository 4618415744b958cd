#include "engine/tween/Ease.h"

namespace engine {
namespace {

float Back(float t) {
    constexpr float overshoot = 1.70158f;
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall and three ever lower hops, each a piece of the same parabola.
float Bounce(float t) {
    const float x = t * 2.75f;
    const auto hop = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (x < 1) return x * x;
    if (x < 2) return hop(1.5f, 1 / 4.0f);
    if (x < 2.5f) return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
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
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(left);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Shake: return std::sin(2 * Pi * t);
    }
    return t;
}

}  // namespace engine
