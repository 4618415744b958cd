/*
 * Finds a renderer, listens for theme changes and has the subclass repaint at the start and after
 * each change. Material names are read from the current theme row at the moment of the call,
 * through a member pointer that selects the column.
 */
#include "gameplay/level/ThemedMesh.h"

#include "data/tables/beans/t_envColorBean.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/level/RandomEnvColor.h"

using namespace engine;

void ThemedMesh::Describe(Fields& fields) { fields("render", render); }

ThemedMesh::MaterialAsset ThemedMesh::Load(const std::string& name) { return Assets::TryLoad<Material>("Mat/" + name); }

ThemedMesh::MaterialAsset ThemedMesh::Themed(std::string t_envColorBean::*column, const std::string& fallback) {
    const t_envColorBean* theme = RandomEnvColor::curEnvColorCfg;
    return Load(theme ? theme->*column : fallback);
}

void ThemedMesh::OnStart() {
    if (!render) render = Object().Get<MeshRenderer>();
    EventDispatcher::Singleton().RenewListener(EventID::OnChangeEnvColor, {this, &ThemedMesh::OnChangeEnvColor});
    // The theme may have been announced before this object started listening, so the first
    // painting does not wait for the event.
    if (render) Repaint();
}

void ThemedMesh::OnChangeEnvColor(int, const std::any&) {
    if (render) Repaint();
}
