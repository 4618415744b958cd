#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace engine {

/// Where a ray first meets a collider.
struct RayHit {
    Collider* collider = nullptr;
    Vec3 point = Zero;
    float distance = 0;
};

enum class Triggers { Include, Ignore };

/// Questions about the live colliders, answered for where their objects are at the moment of the call.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// A ray does not hit a collider that it starts inside.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = AllLayers,
                              Triggers triggers = Triggers::Include);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = AllLayers, Triggers triggers = Triggers::Include);

/// Whether any collider overlaps an unturned box.
bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask layers = AllLayers, Triggers triggers = Triggers::Include);
/// Whether any collider comes within `radius` of the line between two points.
bool CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers = AllLayers,
                  Triggers triggers = Triggers::Include);

/// The solid ground and walls that reach into `region` and that no force can move.
std::vector<Collider*> Scenery(const Bounds& region);
LayerMask SceneryLayers();
/// Whether bodies stand on the colliders of a layer: those of "Ground" have grip, and never shove.
bool IsGround(int layer);

/// The frame loop's side, at the start of a physics step: bodies catch up with what carried them since the last one.
void CatchUp();
/// The frame loop's side: simulates one physics step, then reports its contacts.
void Step();

}  // namespace Physics
}  // namespace engine
