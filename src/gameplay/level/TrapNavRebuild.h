#pragma once

#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneObject.h"

/// Rebuilds a navigation surface shortly after its own object has come or gone.
class TrapNavRebuild final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("surface", surface); }

    void RebuildSurface();

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::NavSurface> surface;
};
