#pragma once

#include <cmath>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <string>

/// Space is left-handed: x right, y up, z forward. Angles are degrees; a positive turn about y takes +z toward +x.
/// The vector types start uninitialised unless written with braces: `Vec3 offset{};`.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr Vec3 Zero{0, 0, 0};
inline constexpr Vec3 One{1, 1, 1};
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Quat Unturned{1, 0, 0, 0};
inline constexpr float Pi = std::numbers::pi_v<float>;
/// How far from the origin, in each axis, content may place anything. Farther out a float's steps grow past a
/// hundredth, and the navigation mesh's tiles past what it can number. Pools park objects at 50000.
inline constexpr float WorldReach = 1e5f;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

/// Tests `low` first, and allows `low > high`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// `fraction` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// `v` without its height.
constexpr Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x + v.y + v.z); }

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
/// The unsigned angle between two directions, 0..180.
float AngleBetween(Vec3 a, Vec3 b);
/// The turn about y from +z to `direction`, -180..180.
inline float Bearing(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }
/// The shortest signed turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

Quat AngleAxis(float degrees, Vec3 axis);
/// Applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
/// The upright rotation that faces along `direction`; `current` when there is no direction.
Quat LookAlong(Vec3 direction, Quat current);
/// The shorter way round; `fraction` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// For log lines: "(1.0, 2.0, 3.0)".
std::string ToText(Vec3 v);

/// A place, a facing and a size. Poses compose without shear.
struct Pose {
    Vec3 position = Zero;
    Quat rotation = Unturned;
    Vec3 scale = One;

    Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * (scale * localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// The world pose of a child with the local pose `child`.
    Pose operator*(const Pose& child) const {
        return {ToWorld(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// The local pose that a child needs to have the world pose `world`.
    Pose ToLocal(const Pose& world) const;
};

}  // namespace engine
