#include "framework/resources/bundles/BundleAsset.h"
#include "framework/resources/bundles/DependencyBundle.h"
#include "framework/resources/bundles/PlainAsset.h"
#include "framework/resources/bundles/TextureAsset.h"

using namespace engine;

bool BundleAsset::LoadDeps(LoadId load) {
    for (Routine deps = AsyncLoadDeps(load, false); deps.Advance();) {}
    return IsCurrent(load);
}

Routine BundleAsset::AsyncLoadDeps(LoadId load, bool tellsProgress) {
    ReleaseDeps();
    // The bundle only while this load is current: once it ends, it lets go of its share at once.
    const Asset<DependciesInfo> info = depBundle->Info();
    if (!info) co_return;
    needLoadTotalCount = std::int64_t{info->depCount} + 1;

    for (const std::string& name : info->allSpriteDeps) {
        if (!Hold(load, SpriteAssetManager::Singleton().Load(name), tellsProgress)) co_return;
        co_yield Wait::NextFrame();
    }

    for (const MaterialAllTextureInfo& entry : info->allMatDepInfos) {
        if (!IsCurrent(load)) co_return;
        const auto material = depBundle->MaterialNamed(entry.material);
        for (const MaterialTextureInfo& slot : entry.matTexInfos) {
            BundleAsset* textureAsset = TextureAssetManager::Singleton().getOrCreateResourceRefObj(slot.texName);
            const std::any main = textureAsset ? textureAsset->LoadAsDependency() : std::any();
            if (!IsCurrent(load)) co_return;
            const auto* texture = std::any_cast<Asset<Texture>>(&main);
            if (!material || !texture || !*texture) continue;
            depBundle->GiveTexture(material, *texture);
            if (!Hold(load, textureAsset, tellsProgress)) co_return;
            co_yield Wait::NextFrame();
        }
    }

    for (const std::string& name : info->allMeshDeps) {
        if (!Hold(load, MeshAssetManager::Singleton().Load(name), tellsProgress)) co_return;
        co_yield Wait::NextFrame();
    }
    for (const std::string& name : info->allAniClipDeps) {
        if (!Hold(load, AnimationClipAssetManager::Singleton().Load(name), tellsProgress)) co_return;
        co_yield Wait::NextFrame();
    }
}

std::any BundleAsset::LoadAsDependency() {
    if (state == AssetLoadingState::Loaded) return GetMainAsset();
    // Shared: should this load not complete, whatever is told of a later one finds it still there.
    const auto main = std::make_shared<std::any>();
    onLoadCmpCall0.insert(onLoadCmpCall0.begin(), {this, [main](BundleAsset& self) { *main = self.GetMainAsset(); }});
    Load();
    return *main;
}

bool BundleAsset::Hold(LoadId load, BundleAsset* dependency, bool tellsProgress) {
    if (!IsCurrent(load)) return false;
    if (dependency) {
        dependency->AddRef();
        refAssets.emplace_back(dependency);
    }
    if (tellsProgress) return UpdateAsyncLoadProcess(load, 1);
    ++curLoadCount;
    return true;
}

void BundleAsset::ReleaseDeps() {
    for (BundleAsset* dependency : std::exchange(refAssets, {})) dependency->RemoveRef();
}
