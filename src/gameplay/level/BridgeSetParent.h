#pragma once

#include <map>

#include "engine/scene/SceneObject.h"

/// A carrier: the player and the enemies that touch it are its children until they leave it, and so move with it.
class BridgeSetParent final : public engine::Component {
    void OnCollide(engine::Collider& other) override;
    void OnCollideEnd(engine::Collider& other) override;

    std::map<int, engine::Ref<engine::SceneObject>> dict;  ///< By a passenger's id, the parent it goes back to.
};
