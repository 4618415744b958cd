#pragma once

#include "engine/scene/SceneObject.h"

/// A chase view: it stays behind and above a target, and swings round to the way the target is going.
/// Dampings are the share of the remaining way that is closed in a second.
class CameraSmoothFollow {
public:
    float distance = 10;
    float height = 5;
    float viewHeightRatio = 0.5f;  ///< It looks at this share of `height` above the target.
    float heightDamping = 2;
    float rotationDamping = 3;
    float velocityDamping = 5;
    bool followVelocity = true;  ///< Off: it keeps behind the target's facing instead.
    bool lookBehind = false;

    void Describe(engine::Fields& fields);

    /// Forgets how the last target moved.
    void Reset(const engine::SceneObject& target, engine::Vec3 focus);
    /// `focus` is the point of the target to follow.
    void Update(engine::SceneObject& camera, const engine::SceneObject& target, engine::Vec3 focus, float seconds);

private:
    engine::Vec3 lastFocus{};
    engine::Vec3 velocity{};
    float heading = 0;  ///< Degrees about the up axis.
};
