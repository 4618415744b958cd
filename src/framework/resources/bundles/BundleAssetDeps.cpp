#include "engine/render/Material.h"
#include "framework/resources/bundles/BundleAsset.h"
#include "framework/resources/bundles/DependciesInfo.h"
#include "framework/resources/bundles/PlainAsset.h"
#include "framework/resources/bundles/TextureAsset.h"

using namespace engine;

void BundleAsset::LoadDeps() {
    const auto report = std::exchange(asyncLoadProcess, {});
    for (Routine deps = AsyncLoadDeps(); deps.Advance();) {}
    asyncLoadProcess = report;
}

Routine BundleAsset::AsyncLoadDeps() {
    ReleaseDeps();
    for (const auto& material : depBundle->LoadAll<Material>("Mat/")) depMaterials.push_back(material);
    const auto info = depBundle->LoadAsset<DependciesInfo>(depBundleName);
    if (!info) co_return;
    needLoadTotalCount = std::int64_t{info->depCount} + 1;

    for (const std::string& name : info->allSpriteDeps) co_yield Hold(SpriteAssetManager::Singleton().Load(name));

    for (const MaterialAllTextureInfo& entry : info->allMatDepInfos) {
        const auto material = depBundle->LoadAsset<Material>(entry.material);
        for (const MaterialTextureInfo& slot : entry.matTexInfos) {
            BundleAsset* textureAsset = TextureAssetManager::Singleton().Load(slot.texName);
            const auto texture = MainAssetOf<Texture>(textureAsset);
            if (!material || !texture) continue;
            // The one change ever made to an asset: the material came without its texture, and nobody has it yet.
            std::const_pointer_cast<Material>(material)->texture = texture;
            co_yield Hold(textureAsset);
        }
    }

    for (const std::string& name : info->allMeshDeps) co_yield Hold(MeshAssetManager::Singleton().Load(name));
    for (const std::string& name : info->allAniClipDeps)
        co_yield Hold(AnimationClipAssetManager::Singleton().Load(name));
}

Wait BundleAsset::Hold(BundleAsset* dependency) {
    if (dependency) {
        dependency->AddRef();
        refAssets.emplace_back(dependency);
    }
    UpdateAsyncLoadProcess(1);
    return Wait::NextFrame();
}

void BundleAsset::ReleaseDeps() {
    for (BundleAsset* dependency : std::exchange(refAssets, {})) dependency->RemoveRef();
    depMaterials.clear();
}
