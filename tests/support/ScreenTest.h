#pragma once

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "framework/ui/UIManager.h"
#include "support/GameTest.h"

/// The whole game, with ways to read what its screens show. Paths are those of the `tap` command.
class ScreenTest : public GameTest {
protected:
    void UseOldUnlockFlow() { options.overrides.emplace_back("DebugTool.UseOldUnlockWeapon=true"); }

    int StateOf(const char* key) { return State()[key].Int(); }

    template <class T = engine::ui::Object>
    T& At(const std::string& path) {
        Game();
        T* object = dynamic_cast<T*>(UIManager::Singleton().GetWindowChildByPath(path));
        if (!object) throw PlaytestError("there is no " + path);
        return *object;
    }

    bool Sees(const std::string& path) { return At(path).IsOnScreen(); }
    std::string TextOf(const std::string& path) { return At<engine::ui::Label>(path).Text(); }
    int PageOf(const std::string& path, const char* controller) {
        return At<engine::ui::Panel>(path).GetController(controller)->SelectedIndex();
    }

    /// How many of a grid of points over the screen would not let a finger through to the scene, from 0 to 1.
    static float ShareThatBlocksTouches() {
        constexpr int Steps = 20;
        const auto& root = engine::ui::Root::Instance();
        int blocked = 0;
        for (int i = 0; i < Steps * Steps; ++i) {
            const engine::Vec2 place = (engine::Vec2(i % Steps, i / Steps) + 0.5f) / float{Steps};
            const auto* hit = engine::ui::Stage::HitTest(root.LocalToGlobal(place * root.Size()));
            if (hit && hit->IsWithin(root)) ++blocked;
        }
        return static_cast<float>(blocked) / (Steps * Steps);
    }
};
