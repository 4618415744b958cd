#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "gameplay/input/InputManager.h"

/// For developer scenes: starts the input hub, as the launcher does in the game.
class TestStart final : public engine::Component {
    void OnStart() override {
        using namespace engine;
        constexpr Vec3 sample{0, 2, 1};
        InputManager::Singleton().Init();
        Log::Error("normal;{}", ToText(Normalized(sample)));
        Log::Error("normal mag:{}", Length(Normalized(sample)));
        Log::Error("{}", Length(sample));
    }
};
