/*
 * Draws numbers by stepping a 64-bit state once per Next(), so the results depend on the seed and
 * on the order and number of draws.
 */
#include "engine/core/Random.h"

namespace engine {

/// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

int RandomSource::Int(int low, int high) {
    if (high <= low) return low;
    // 64 bits, since the span from the lowest int to the highest does not fit in an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float low, float high) {
    constexpr std::uint64_t largest = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Next() & largest) / largest);
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (Dot(point, point) <= 1) return point;
    }
}

Vec3 RandomSource::OnUnitSphere() {
    // Slices of equal height cut equal areas from a sphere, so an even y spreads the points
    // evenly.
    const float y = Float(-1, 1);
    const float turn = Float(0, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::sin(turn), y, radius * std::cos(turn)};
}

RandomSource& Random() {
    static RandomSource source;
    return source;
}

}  // namespace engine
