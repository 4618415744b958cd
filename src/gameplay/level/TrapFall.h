#pragma once

#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneObject.h"

/// A trigger that takes the enemies in it down with a collapsing floor.
class TrapFall final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("surface", surface); }

    void RebuildSurface();

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::NavSurface> surface;
};
