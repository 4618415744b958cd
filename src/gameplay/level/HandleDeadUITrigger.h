#pragma once

#include "engine/scene/Component.h"

/// A kill volume: an enemy or the player that enters it is gone at once.
class HandleDeadUITrigger final : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override;
};
