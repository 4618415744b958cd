/*
 * Builds the matrix from world to clip space for a camera or the canvas, and tests spheres against
 * the camera's view.
 */
#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

View View::Through(const Camera& camera) {
    const Pose pose = camera.Object().BlendedPose();
    View view;
    view.eye = pose.position;
    view.rotation = pose.rotation;
    view.hasPerspective = true;
    view.halfView = camera.HalfView();
    view.farPlane = camera.farPlane;

    const Vec2 near = view.halfView * camera.nearPlane;
    view.worldToClip =
        glm::perspectiveLH_NO(2 * std::atan(view.halfView.y), near.x / near.y, camera.nearPlane, camera.farPlane) *
        glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
    if (camera.isOutdoors) {
        const Atmosphere& air = Atmosphere::Current();
        const Vec3 ahead = pose.rotation * Forward;
        view.fogColor = air.fogColor;
        // Fog follows depth along the view, not distance from the eye. With a start of 20 and an
        // end of 60, a point 40 ahead gets 0.5.
        view.fogPlane = glm::vec4(ahead, -Dot(ahead, view.eye) - air.fogStart) / (air.fogEnd - air.fogStart);
    }
    return view;
}

View View::Flat(Vec2 origin, float pixelsPerUnit, Quat turn) {
    constexpr float Depth = 4000;
    const Vec2 low = -origin / pixelsPerUnit, high = (Screen::Size() - origin) / pixelsPerUnit;
    View view;
    view.rotation = Inverse(turn);
    view.eye = view.rotation * -Forward * Depth;
    // The y bounds swap and change sign, so `origin.y` counts down from the top edge.
    view.worldToClip = glm::orthoLH_NO(low.x, high.x, -high.y, -low.y, -Depth, Depth) * glm::mat4_cast(turn);
    return view;
}

bool View::Sees(Vec3 centre, float radius) const {
    if (!hasPerspective) return true;
    const Vec3 seen = Inverse(rotation) * (centre - eye);
    // The side planes slant, so moving one out by `radius` shifts it sideways by more. With a half
    // view of 1 and a radius of 1 that is 1.41, and at depth 10 the reach is 11.41.
    const Vec2 reach = halfView * seen.z + radius * glm::sqrt(halfView * halfView + 1.0f);
    return seen.z > -radius && seen.z < farPlane + radius && std::abs(seen.x) < reach.x && std::abs(seen.y) < reach.y;
}

}  // namespace engine
