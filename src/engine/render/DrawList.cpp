/*
 * Walks a tree of objects once and fills four lists with what to draw: mesh slots, their
 * instances, shadows and emitters. World poses are built on the way down, and a mesh renderer in
 * sight adds one instance, to which its models point by index. The lists hold raw pointers to
 * meshes, materials and particle systems, so they are of use only while those stay in place.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/BlobShadow.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// How far above and below its floor an object still has a shadow.
constexpr float HighestShadowCaster = 6;
constexpr float LowestShadowCaster = -0.3f;

// The factor by which a bounding radius can grow at most. Signs are dropped because a mirrored
// shape is as large as the plain one.
float Largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

template <class T>
const T* As(const Component& component) {
    // Takes only the exact type: a component of a class derived from `T` gives null.
    return &typeid(component) == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

}  // namespace

void DrawList::Collect(const SceneObject& root, const View& view) {
    models.clear();
    instances.clear();
    shadows.clear();
    emitters.clear();
    hosted.clear();
    Hosting::ListHosted(hosted);
    // The root is not looked up in `hosted`, so an object that is kept out of the cameras'
    // pictures can still be collected as a root of its own.
    if (root.IsActive()) Visit(root, Pose{}, view);

    // Brings models that are alike side by side, so that they can share a call. `instances` is not
    // sorted, since the models hold indices into it.
    std::ranges::sort(models, [](const Model& a, const Model& b) { return a.Order() < b.Order(); });
}

void DrawList::Visit(const SceneObject& object, const Pose& parent, const View& view) {
    const Pose pose = parent * object.BlendedLocalPose();
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!component.IsLive()) continue;
        if (const auto* renderer = As<MeshRenderer>(component)) Add(*renderer, pose, view);
        if (const auto* shadow = As<BlobShadow>(component)) Add(*shadow, pose, view);
        if (const auto* system = As<ParticleSystem>(component)) Add(*system, pose);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // Asking the child about itself is enough, because an inactive object ends the walk for
        // everything beneath it.
        if (child.IsActiveSelf() && std::ranges::find(hosted, &child) == hosted.end()) Visit(child, pose, view);
    }
}

void DrawList::Add(const MeshRenderer& renderer, const Pose& pose, const View& view) {
    const Mesh* mesh = renderer.mesh.get();
    if (!mesh || renderer.cutoff >= 1 || pose.scale.x * pose.scale.y * pose.scale.z == 0) return;
    // Half the box's diagonal, the radius of a sphere about its centre that holds all of it. A box
    // of 2 × 2 × 1 gives 3 / 2 = 1.5.
    const float extent = Distance(mesh->low, mesh->high) / 2;
    if (!view.Sees(pose.ToWorld(mesh->Centre()), extent * Largest(pose.scale))) return;

    const bool hasEffects = renderer.cutoff > 0 || renderer.flowValue < 1;
    // The index given to each slot is that of the instance pushed after the loop, so nothing may
    // be added to `instances` in between.
    for (int slot = 0; slot < std::ssize(mesh->slots); ++slot)
        if (mesh->slots[slot].count > 0)
            models.push_back({mesh, &renderer.MaterialAt(slot), slot, hasEffects, renderer.isTextureInWorld, extent,
                              static_cast<int>(instances.size())});

    // glm stores columns, so after the transpose `turn[axis]` is a row of the rotation. Scaled by
    // component and followed by the position, its dot product with (x, y, z, 1) is the world
    // coordinate on that axis.
    const glm::mat3 turn = glm::transpose(glm::mat3_cast(pose.rotation));
    const auto row = [&](int axis) { return glm::vec4(turn[axis] * pose.scale, pose.position[axis]); };
    instances.push_back(
        {{row(0), row(1), row(2)}, renderer.color, renderer.textureOffset, renderer.cutoff, renderer.flowValue});
}

void DrawList::Add(const BlobShadow& shadow, const Pose& pose, const View& view) {
    const float height = pose.position.y - shadow.floor;
    const Vec3 centre{pose.position.x, shadow.floor, pose.position.z};
    const float radius = shadow.radius * Largest(pose.scale);
    // The shadow fades with height and reaches zero just where it is cut off, so it does not pop:
    // at height 3 the share is 3 / 6 and half the strength is left.
    if (height > LowestShadowCaster && height < HighestShadowCaster && view.Sees(centre, radius))
        shadows.push_back({centre, radius, Lerp(shadow.strength, 0.0f, height / HighestShadowCaster)});
}

void DrawList::Add(const ParticleSystem& system, const Pose& pose) {
    // Kept whether or not the view sees it; only a system without particles is left out.
    if (!system.Particles().empty()) emitters.push_back({&system, pose});
}

}  // namespace engine
