/*
 * Sets, shifts, scales and turns an object by chosen axes. Most axis helpers put their values in
 * an `Axes` and pass it to a base function, which reads the present vector, fills the empty axes
 * and writes the whole vector back. Setters fill from the present value, world shifts from 0 and
 * factors from 1, while local shifts take a plain vector with zeros. Rotations are not merged by
 * axis: they are built anew from three angles or multiplied onto the local one.
 */
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

/// Small changes to an object's pose. Each names the axes it touches and keeps the others; angles are degrees.
namespace TransformExtensionOrigin {

using Object = engine::SceneObject;

/// Under `parent` (or the present parent when none is given) at `pos`, unturned and at scale 1.
void ResetParent(Object& t, Object* parent, engine::Vec3 pos = engine::Zero);

/// How long the particles on and under an object play, in seconds; -1 when any of them loops. Systems that are
/// switched off, or whose emission is, do not count.
float ParticleSystemLength(Object& t);

inline std::vector<engine::Ref<Object>> GetChilds(Object& t) { return t.Children(); }

/// Values for some of the three axes.
struct Axes {
    // An empty axis is not the same as one set to 0: under `set`, `{.x = 0}` moves x to 0, while
    // an empty x stays where it is.
    std::optional<float> x, y, z;

    // With only x = 5 and a `rest` of (1, 2, 3) the result is (5, 2, 3). `rest` has to be the
    // value that changes nothing in the caller's operation: the present value for a set, 0 for a
    // sum, 1 for a product.
    engine::Vec3 Or(engine::Vec3 rest) const { return {x.value_or(rest.x), y.value_or(rest.y), z.value_or(rest.z)}; }
};

// Merges in world space, so under a turned parent a change of one world axis can change several
// local ones.
inline void set(Object& t, Axes to) { t.SetPosition(to.Or(t.Position())); }
inline void translate(Object& t, Axes by) { t.SetPosition(t.Position() + by.Or(engine::Zero)); }
inline void setLocal(Object& t, Axes to) { t.SetLocalPosition(to.Or(t.LocalPosition())); }
inline void translateLocal(Object& t, engine::Vec3 by) { t.SetLocalPosition(t.LocalPosition() + by); }
inline void setScale(Object& t, Axes to) { t.SetLocalScale(to.Or(t.LocalScale())); }
// Multiplies axis by axis: a scale of (2, 3, 4) with `{.y = 2}` becomes (2, 6, 4). After a factor
// of 0 no later factor brings the size back.
inline void scale(Object& t, Axes by) { t.SetLocalScale(t.LocalScale() * by.Or(engine::One)); }

// World position
inline void setX(Object& t, float x) { set(t, {.x = x}); }
inline void setY(Object& t, float y) { set(t, {.y = y}); }
inline void setZ(Object& t, float z) { set(t, {.z = z}); }
inline void setXY(Object& t, float x, float y) { set(t, {.x = x, .y = y}); }
inline void setXZ(Object& t, float x, float z) { set(t, {.x = x, .z = z}); }
inline void setYZ(Object& t, float y, float z) { set(t, {.y = y, .z = z}); }
inline void translateX(Object& t, float x) { translate(t, {.x = x}); }
inline void translateY(Object& t, float y) { translate(t, {.y = y}); }
inline void translateZ(Object& t, float z) { translate(t, {.z = z}); }
inline void translateXY(Object& t, float x, float y) { translate(t, {.x = x, .y = y}); }
inline void translateXZ(Object& t, float x, float z) { translate(t, {.x = x, .z = z}); }
inline void translateYZ(Object& t, float y, float z) { translate(t, {.y = y, .z = z}); }

// Local position
inline void setLocalX(Object& t, float x) { setLocal(t, {.x = x}); }
inline void setLocalY(Object& t, float y) { setLocal(t, {.y = y}); }
inline void setLocalZ(Object& t, float z) { setLocal(t, {.z = z}); }
inline void setLocalXY(Object& t, float x, float y) { setLocal(t, {.x = x, .y = y}); }
inline void setLocalXZ(Object& t, float x, float z) { setLocal(t, {.x = x, .z = z}); }
inline void setLocalYZ(Object& t, float y, float z) { setLocal(t, {.y = y, .z = z}); }
inline void setLocajsw(Object& t, float x, float z) { setLocal(t, {.x = x, .z = z}); }
inline void translateLocalX(Object& t, float x) { translateLocal(t, {x, 0, 0}); }
inline void translateLocalY(Object& t, float y) { translateLocal(t, {0, y, 0}); }
inline void translateLocalZ(Object& t, float z) { translateLocal(t, {0, 0, z}); }
inline void translateLocalXY(Object& t, float x, float y) { translateLocal(t, {x, y, 0}); }
inline void translateLocalYZ(Object& t, float y, float z) { translateLocal(t, {0, y, z}); }
inline void translateLocajsw(Object& t, float x, float z) { translateLocal(t, {x, 0, z}); }

// Local scale
inline void setScaleX(Object& t, float x) { setScale(t, {.x = x}); }
inline void setScaleY(Object& t, float y) { setScale(t, {.y = y}); }
inline void setScaleZ(Object& t, float z) { setScale(t, {.z = z}); }
inline void setScaleXY(Object& t, float x, float y) { setScale(t, {.x = x, .y = y}); }
inline void setScaleXZ(Object& t, float x, float z) { setScale(t, {.x = x, .z = z}); }
inline void setScaleYZ(Object& t, float y, float z) { setScale(t, {.y = y, .z = z}); }
inline void setScaleXYZ(Object& t, float x, float y, float z) { setScale(t, {.x = x, .y = y, .z = z}); }
inline void scaleX(Object& t, float x) { scale(t, {.x = x}); }
inline void scaleY(Object& t, float y) { scale(t, {.y = y}); }
inline void scaleZ(Object& t, float z) { scale(t, {.z = z}); }
inline void scaleXY(Object& t, float x, float y) { scale(t, {.x = x, .y = y}); }
inline void scaleXZ(Object& t, float x, float z) { scale(t, {.x = x, .z = z}); }
inline void scaleYZ(Object& t, float y, float z) { scale(t, {.y = y, .z = z}); }
inline void scaleXYZ(Object& t, float x, float y, float z) { scale(t, {.x = x, .y = y, .z = z}); }
// The flip is kept in the sign of the scale, so a second call undoes the first: 2, then -2, then
// 2. A later `setScaleX` with a positive value ends it as well.
inline void flipX(Object& t) { scaleX(t, -1); }
inline void flipY(Object& t) { scaleY(t, -1); }
inline void flipZ(Object& t) { scaleZ(t, -1); }
inline void flipXY(Object& t) { scaleXY(t, -1, -1); }
inline void flipXZ(Object& t) { scaleXZ(t, -1, -1); }
inline void flipYZ(Object& t) { scaleYZ(t, -1, -1); }
inline void flipXYZ(Object& t) { scaleXYZ(t, -1, -1, -1); }
// Takes the magnitude of each axis, which ends any mix of flips and keeps the size: (-2, 3, -1)
// becomes (2, 3, 1).
inline void resetFilpXYZ(Object& t) { t.SetLocalScale(glm::abs(t.LocalScale())); }

// Rotation. The one-axis setters put 0 on the other two axes.
inline void setRotation(Object& t, float x, float y, float z) { t.SetRotation(engine::FromEuler({x, y, z})); }
// Called without angles, this clears the local rotation.
inline void setLocalRotation(Object& t, float x = 0, float y = 0, float z = 0) {
    t.SetLocalRotation(engine::FromEuler({x, y, z}));
}
inline void rotate(Object& t, engine::Vec3 angles) {
    // The new turn stands on the right, so it goes about the object's own axes as they are turned
    // now. With the factors swapped it would go about the parent's axes, which differs as soon as
    // the object is tilted.
    t.SetLocalRotation(t.LocalRotation() * engine::FromEuler(angles));
}
inline void setRotationX(Object& t, float angle) { setRotation(t, angle, 0, 0); }
inline void setRotationY(Object& t, float angle) { setRotation(t, 0, angle, 0); }
inline void setRotationZ(Object& t, float angle) { setRotation(t, 0, 0, angle); }
inline void setLocalRotationX(Object& t, float angle) { setLocalRotation(t, angle, 0, 0); }
inline void setLocalRotationY(Object& t, float angle) { setLocalRotation(t, 0, angle, 0); }
inline void setLocalRotationZ(Object& t, float angle) { setLocalRotation(t, 0, 0, angle); }
// Adds to the present turn, where `setLocalRotationX` replaces it: two calls with 30 on an
// unturned object give 60 about x.
inline void rotateX(Object& t, float angle) { rotate(t, {angle, 0, 0}); }
inline void rotateY(Object& t, float angle) { rotate(t, {0, angle, 0}); }
inline void rotateZ(Object& t, float angle) { rotate(t, {0, 0, angle}); }

// Resets
inline void resetPosition(Object& t) { t.SetPosition(engine::Zero); }
inline void resetLocalPosition(Object& t) { t.SetLocalPosition(engine::Zero); }
inline void resetScale(Object& t) { t.SetLocalScale(engine::One); }
inline void resetLocal(Object& t) { t.SetLocalPose({}); }
inline void ResetTransfrom(Object& t) { resetLocal(t); }
// Position and rotation are cleared in the world, but the scale only against the parent, so a
// scaled parent still shows in the object's size.
void resetGlobal(Object& t);

}  // namespace TransformExtensionOrigin
