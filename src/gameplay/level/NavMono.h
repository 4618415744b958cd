#pragma once

#include "engine/navigation/NavSurface.h"
#include "engine/scene/SceneObject.h"

/// Builds the navigation surface of its object, once that stands in its place.
class NavMono final : public engine::Component {
    void OnStart() override {
        if (auto* surface = Object().Get<engine::NavSurface>()) surface->Build();
    }
};
