#pragma once

#include "engine/scene/SceneObject.h"

/// Where a skill's hit volume or effect appears, in the terms of `ResHelper`.
struct SpawnPlace {
    engine::Vec3 position;
    engine::Ref<engine::SceneObject> parent;
    bool isLocal;

    /// At `node`, and under it with `isLocal`; at `owner` when there is no node.
    static SpawnPlace At(engine::SceneObject* node, bool isLocal, const engine::SceneObject& owner) {
        if (!node) return {owner.Position(), nullptr, isLocal};
        return isLocal ? SpawnPlace{engine::Zero, node, true} : SpawnPlace{node->Position(), nullptr, false};
    }
};
