#pragma once

#include "engine/scene/SceneObject.h"

/// A piece of floor on which the player is not chased: enemies gather at a point beside it that keeps level with them.
class SafeAreaTrigger final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("safeAreaTarget", safeAreaTarget); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollide(engine::Collider& other) override;
    void OnCollideEnd(engine::Collider& other) override;

    engine::Ref<engine::SceneObject> safeAreaTarget;
    bool isFollow = false;
};
