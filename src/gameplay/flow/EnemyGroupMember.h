#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

/// A child of a group under one of a zone's enemy nodes ("enemyNode", "staticEnemyNode"): an enemy placed there by
/// hand, or a spawn point. Everything that goes over those nodes goes through `Under`.
struct EnemyGroupMember {
    engine::Ref<engine::SceneObject> group;
    engine::Ref<engine::SceneObject> object;

    /// Every child of every group under `node`, in order; none without a node. The list is taken at once, so members
    /// may leave their groups while it is in use.
    static std::vector<EnemyGroupMember> Under(const engine::SceneObject* node);

    /// Its enemy is one that has to be defeated.
    bool IsCounted() const { return group->IsActiveSelf() && object->IsActiveSelf(); }
};
