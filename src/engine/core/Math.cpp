/*
 * Converts between quaternions, Euler angles and directions, and takes world points and poses into
 * the local space of a Pose. Angles cross the interface in degrees and become radians just for glm
 * and std::atan2. FromEuler and ToEuler share one order of turns, y * x * z, and have to change
 * together.
 */
#include "engine/core/Math.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// An axis that is scaled to nothing keeps its value, where a division would give infinity.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0) v[axis] /= scale[axis];
    return v;
}

float WithinOneTurn(float radians) {
    constexpr float roundingError = 1e-3f;
    const float degrees = Degrees(radians);
    // The input comes from atan2, so one added turn is enough: -90 becomes 270. Rounding noise
    // such as -0.0005 becomes 0 instead of 359.9995.
    return degrees < -roundingError ? degrees + 360 : std::fmax(degrees, 0.0f);
}

}  // namespace

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    return Distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Zero ? Unturned : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Up) * glm::angleAxis(Radians(degrees.x), Right) *
           glm::angleAxis(Radians(degrees.z), Forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * Right;
    const Vec3 forward = rotation * Forward;
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, y and z turn about the same line, so z is reported as 0 and the
    // whole turn is read from `right`.
    if (level < 1e-4f) return {WithinOneTurn(pitch), WithinOneTurn(std::atan2(-right.z, right.x)), 0};
    return {WithinOneTurn(pitch), WithinOneTurn(std::atan2(forward.x, forward.z)),
            WithinOneTurn(std::atan2(right.y, (rotation * Up).y))};
}

Quat LookAlong(Vec3 direction, Quat current) {
    if (Normalized(direction) == Zero) return current;
    const Quat heading = glm::angleAxis(std::atan2(direction.x, direction.z), Up);
    if (direction.y == 0) return heading;
    return heading * glm::angleAxis(std::atan2(-direction.y, Length(Flat(direction))), Right);
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

std::string ToText(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

// Undoes ToWorld in reverse order: position, then rotation, then scale.
Vec3 Pose::ToLocal(Vec3 worldPoint) const { return Unscale(Inverse(rotation) * (worldPoint - position), scale); }

Pose Pose::ToLocal(const Pose& world) const {
    return {ToLocal(world.position), glm::normalize(Inverse(rotation) * world.rotation), Unscale(world.scale, scale)};
}

}  // namespace engine
