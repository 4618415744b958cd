#pragma once

#include "engine/scene/SceneObject.h"

/// Gives its bridge the decoration of the current level, each time the bridge is shown.
class BridgeAdornManager final : public engine::Component {
    void OnEnable() override;

    engine::Ref<engine::SceneObject> obj;
};
