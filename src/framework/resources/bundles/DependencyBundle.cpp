#include "framework/resources/bundles/DependencyBundle.h"

#include <map>

#include "engine/core/Immortal.h"
#include "framework/resources/bundles/BundleAsset.h"
#include "framework/resources/bundles/IOTools.h"

using namespace engine;

namespace {

/// By bundle name. An entry outlives its bundle, and is taken by the next one of that name.
struct OpenBundles : std::map<std::string, std::weak_ptr<DependencyBundle>> {};

}  // namespace

DependencyBundle::Pointer DependencyBundle::Open(const std::string& name) {
    std::weak_ptr<DependencyBundle>& entry = Immortal<OpenBundles>()[name];
    if (Pointer open = entry.lock()) return open;
    Bundle::Pointer bundle = BundleAsset::LoadBundle(name + IOTools::abSuffix);
    if (!bundle) return nullptr;
    const Pointer opened(new DependencyBundle(std::move(bundle), name));
    entry = opened;
    return opened;
}

DependencyBundle::DependencyBundle(Bundle::Pointer bundle, const std::string& name)
    : bundle(std::move(bundle)),
      materials(this->bundle->LoadAll<Material>("Mat/")),
      info(this->bundle->LoadAsset<DependciesInfo>(name)) {}

DependencyBundle::~DependencyBundle() { bundle->Unload(true); }

void DependencyBundle::GiveTexture(const Asset<Material>& material, const Asset<Texture>& texture) {
    // The one change ever made to an asset: the material came without its texture, and nobody has drawn it yet.
    if (textured.insert(material.get()).second) std::const_pointer_cast<Material>(material)->texture = texture;
}
