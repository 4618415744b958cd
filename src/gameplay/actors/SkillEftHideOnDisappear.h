#pragma once

#include "engine/scene/SceneObject.h"

/// Keeps an effect that vanished with its parent from coming back with it.
class SkillEftHideOnDisappear final : public engine::Component {
private:
    void OnDisable() override { Object().SetActive(false); }
};
