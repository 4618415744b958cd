#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Multicast.h"
#include "engine/resources/Bundle.h"
#include "framework/core/RoutineManager.h"

class AssetManager;

enum class AssetLoadingState { Unload, Loading, Loaded };

/// One named, reference-counted piece of bundled content. It loads its dependency bundle, all that this lists, and its
/// own bundle, and lets go of them again. A load that fails is logged, and drops the callbacks that waited for it and
/// the dependencies it took. So does an unload during a load of a sprite, mesh, clip or scene; models, effects,
/// textures and sounds unload only when loaded, and their load goes on.
class BundleAsset : public engine::Tracked {
public:
    using Callback = engine::Delegate<void(BundleAsset&)>;
    using MainAssetCallback = engine::Delegate<void(const std::any&)>;

    /// Bundle names are without their suffix; `depBundleName` is empty for a kind that has no dependencies.
    BundleAsset(AssetManager& creator, std::string bundleName, std::string depBundleName = {});

    /// From the update folder when it is there, else from the package.
    static engine::Bundle::Pointer LoadBundle(const std::string& bundleName, std::uint64_t offsetLen = 0);
    /// An empty routine when there is no such file.
    static engine::Routine asyncLoadBundle(const std::string& name,
                                           engine::Delegate<void(engine::Bundle::Pointer)> onDone);

    AssetManager& GetCreator() const { return *creator; }
    AssetLoadingState ResState() const { return state; }
    virtual std::int64_t ReferenceCount() const { return refCount; }
    /// An `engine::Asset` of the kind's type, or the bundle for a kind that takes nothing out of it.
    virtual std::any GetMainAsset() const { return bundle; }

    /// Takes over from an asynchronous load that is under way, with the callbacks that wait for it.
    virtual void Load();
    /// The callback runs at once when the asset is loaded already.
    void AsyncLoad(Callback callback);
    void AsyncLoad(MainAssetCallback callback);
    /// Also cancels a load that is under way, for the kinds that do not override it; nobody waiting for it is called.
    virtual void Unload();

    /// Both do nothing while the asset is unloaded.
    void AddRef();
    void RemoveRef();

protected:
    /// Runs the waiting callbacks. A kind takes its main asset out of the bundle first.
    virtual void OnLoadCmp();
    /// Closes the bundle and keeps what was loaded from it, until the asset unloads.
    void ReleaseBundle();
    /// Forgets whoever waits for the load that ends here, unloaded or failed: left queued, they would be told of some
    /// later, unrelated load.
    virtual void DropWaiting();

    engine::Bundle::Pointer bundle;
    engine::Delegate<void(float)> asyncLoadProcess;  ///< Told the share that is loaded, 0..1.

private:
    void StartAsyncLoad();
    engine::Routine LoadTask();
    void CancelLoadTask();
    void LoadDepBundle();
    void FinishLoad();

    void LoadDeps();
    engine::Routine AsyncLoadDeps();
    /// Takes a reference on it, counts it as progress, and gives the wait before the next one.
    engine::Wait Hold(BundleAsset* dependency);
    void ReleaseDeps();
    void UpdateAsyncLoadProcess(int add);

    engine::Ref<AssetManager> creator;
    AssetLoadingState state = AssetLoadingState::Unload;
    std::string bundleName;
    std::string depBundleName;
    engine::Bundle::Pointer depBundle;
    std::vector<std::string> releasedFiles;  ///< Of the released bundle: what was loaded from them stays found by path.
    std::vector<engine::Asset<void>> depMaterials;  ///< Held, so that they keep the textures they were given.
    std::vector<engine::Ref<BundleAsset>> refAssets;
    std::int64_t refCount = 0;

    engine::Multicast<void(BundleAsset&)> onLoadCmpCall0;
    engine::Multicast<void(const std::any&)> onLoadCmpCall1;
    std::int64_t needLoadTotalCount = 1;
    std::int64_t curLoadCount = 0;
    RoutineManager::TaskId asyncCoroId = RoutineManager::NoTask;
};

/// The main asset as a `T`; nothing when there is no asset, it did not load, or it is of another kind.
template <class T>
engine::Asset<T> MainAssetOf(const BundleAsset* asset) {
    const std::any main = asset ? asset->GetMainAsset() : std::any();
    const auto* typed = std::any_cast<engine::Asset<T>>(&main);
    return typed ? *typed : nullptr;
}
