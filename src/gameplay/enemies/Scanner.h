#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "gameplay/enemies/Enemy.h"

/// An optional trigger volume on an enemy: it chases what is inside, and stops watching once that has left.
class Scanner final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("unit", unit)("targetTag", targetTag); }

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool Watches(const engine::Collider& other) const;

    engine::Ref<Enemy> unit;
    std::string targetTag = "player";
};
