#pragma once

#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps the scene's one navigation mesh true in the area of the ground colliders on and under its object. Where
/// surfaces meet, agents walk from one to the other.
class NavSurface final : public Component {
public:
    /// Builds anew where its ground is, and where it was at the last build. Once built, it also does so whenever it is
    /// switched on or off. The work is spread over the next physics steps.
    void Build();

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    /// Each ground collider's, so that ground far apart costs only the tiles that it lies on.
    std::vector<Bounds> covered;
    bool isBuilt = false;
    bool awaitsPlacing = false;
};

}  // namespace engine
