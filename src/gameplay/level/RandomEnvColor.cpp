/*
 * Picks a row of the colour table for a level, puts its sky and fog into the current atmosphere
 * and then announces the change. The row stays in the static `curEnvColorCfg`, where ThemedMesh
 * reads it when the event arrives, so it has to be set before the event goes out.
 */
#include "gameplay/level/RandomEnvColor.h"

#include "data/tables/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "framework/core/EventDispatcher.h"

using namespace engine;

namespace {

constexpr int LevelsInTheme = 10;
constexpr int LastLevelInOrder = 30;  ///< Later levels draw their theme.

}  // namespace

void RandomEnvColor::GenEvnColorBean(int level) {
    // Ten levels share a row and rows count from 1: level 10 gives 9 / 10 + 1 = 1, level 11 gives
    // 2, level 30 gives 3. Levels below 1 count as 1.
    const int row = (std::max(level, 1) - 1) / LevelsInTheme + 1;
    curEnvColorCfg =
        level > LastLevelInOrder ? GenRandomEnvColor() : GameDataManager::Instance().t_envColorContainer.GetBean(row);
    SetEvnColor();
}

const t_envColorBean* RandomEnvColor::GenRandomEnvColor() {
    const auto& rows = GameDataManager::Instance().t_envColorContainer.list;
    return rows.empty() ? nullptr : &rows[Random().Int(0, static_cast<int>(rows.size()))];
}

void RandomEnvColor::SetEvnColor() {
    if (curEnvColorCfg) {
        Atmosphere::Current().skybox = Assets::TryLoad<Material>("Mat/" + curEnvColorCfg->m_skybox);
        // A fog text that does not parse leaves the earlier fog and camera background in place.
        if (const std::optional<Color> fog = Color::Parse("#" + curEnvColorCfg->m_fog)) {
            Atmosphere::Current().fogColor = *fog;
            if (Camera* camera = Camera::Main()) camera->background = *fog;
        }
    }
    // Sent even without a row, so that listeners repaint with their fallback materials.
    EventDispatcher::Singleton().DispatchEvent(EventID::OnChangeEnvColor);
}
