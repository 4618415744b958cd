#pragma once

#include <any>
#include <string>

#include "engine/render/MeshRenderer.h"

struct t_envColorBean;

/// A mesh that wears materials of the level's colour theme, and changes them with it.
class ThemedMesh : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    using MaterialAsset = engine::Asset<engine::Material>;

    /// By its name under "Mat/".
    static MaterialAsset Load(const std::string& name);
    /// The material that a column of the theme names; `fallback` while there is no theme.
    static MaterialAsset Themed(std::string t_envColorBean::*column, const std::string& fallback);

    engine::Ref<engine::MeshRenderer> render;

private:
    /// Called only while there is a renderer.
    virtual void Repaint() = 0;

    void OnStart() override;
    void OnChangeEnvColor(int evtId, const std::any& para);
};
