#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

/// Gets a floor's collider ready to fall, and to be stood on again.
class TrapFallManager final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("col", col); }

    void EnableFall() { SetConvex(true); }
    void DisableFall();

private:
    void SetConvex(bool isConvex);

    engine::Ref<engine::Collider> col;
};
