#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/resources/Bundle.h"
#include "framework/resources/bundles/DependciesInfo.h"

/// A dependency bundle, open once for all the assets that load with it: the model, the effect and the scene of one
/// name share "dep_" + that name. It keeps its materials, with the textures they were given, until the last of those
/// assets lets go of it, so that one of them unloading takes nothing from the others.
class DependencyBundle {
public:
    using Pointer = std::shared_ptr<DependencyBundle>;

    /// The one open under this name, or that bundle opened now; nothing when it cannot be read.
    static Pointer Open(const std::string& name);

    /// Closes the bundle, and forgets what was loaded from it.
    ~DependencyBundle();

    /// What else has to be loaded with it; nothing when it does not say.
    const engine::Asset<DependciesInfo>& Info() const { return info; }
    engine::Asset<engine::Material> MaterialNamed(const std::string& name) const {
        return bundle->LoadAsset<engine::Material>(name);
    }
    /// Only the first asset to load with it textures a material. The others find it as it is drawn already, whatever
    /// became of that texture's own asset in between.
    void GiveTexture(const engine::Asset<engine::Material>& material, const engine::Asset<engine::Texture>& texture);

private:
    explicit DependencyBundle(engine::Bundle::Pointer bundle, const std::string& name);

    engine::Bundle::Pointer bundle;
    std::vector<engine::Asset<engine::Material>> materials;  ///< Held, so that they keep their textures.
    engine::Asset<DependciesInfo> info;
    std::set<const engine::Material*> textured;
};
