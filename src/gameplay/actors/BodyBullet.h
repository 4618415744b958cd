#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/TransformExtensionOrigin.h"

/// Marks an enemy's body: while it is enabled, bumping into that body knocks the player back.
class BodyBullet final : public engine::Component {
public:
    float hitbackTime = 0.3f;  ///< Seconds that the player slides.

    void Describe(engine::Fields& fields) override { fields("hitbackTime", hitbackTime); }

    void Enable(bool isEnabled) { SetEnabled(isEnabled); }
    void SetParent(engine::SceneObject* parent) { TransformExtensionOrigin::ResetParent(Object(), parent); }
};
