#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/resources/Bundle.h"
#include "framework/core/RoutineManager.h"

class AssetManager;
class DependencyBundle;

enum class AssetLoadingState { Unload, Loading, Loaded };

/// One named, reference-counted piece of bundled content. It loads its dependency bundle, all that this lists, and its
/// own bundle, and lets go of them again. A load that fails is logged, and drops the callbacks that waited for it and
/// the dependencies it took. So does an unload during a load of a sprite, mesh, clip or scene; models, effects,
/// textures and sounds unload only when loaded, and their load goes on.
///
/// Whoever waits may load or unload anything from inside a report or a completion, this asset too. So each load has
/// an identity from before it can call anyone, and after each call it makes, and each load of a dependency, which may
/// call others, it goes on only while it is still the asset's current load: if not, it ends and touches nothing.
class BundleAsset : public engine::Tracked {
public:
    using Callback = engine::Delegate<void(BundleAsset&)>;
    using MainAssetCallback = engine::Delegate<void(const std::any&)>;
    /// Told apart from every other load of every asset.
    using LoadId = std::uint64_t;
    static constexpr LoadId NoLoad = 0;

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
    /// The load under way, or the one that loaded the asset; `NoLoad` while it is unloaded.
    LoadId CurrentLoad() const { return currentLoad; }
    bool IsCurrent(LoadId load) const { return load == currentLoad; }

    /// The bundle is in and the asset counts as loaded. A kind takes its main asset out of the bundle, then calls
    /// `TellLoaded`.
    virtual void OnLoadCmp();
    /// Runs the waiting callbacks, and stops as soon as one of them ends this load.
    void TellLoaded();
    /// Closes the bundle and keeps what was loaded from it, until the asset unloads.
    void ReleaseBundle();
    /// Forgets whoever waits for the load that ends here, unloaded or failed: left queued, they would be told of some
    /// later, unrelated load.
    virtual void DropWaiting();

    engine::Bundle::Pointer bundle;
    engine::Delegate<void(float)> asyncLoadProcess;  ///< Told the share that is loaded, 0..1.

private:
    void StartAsyncLoad();
    /// `Load` for an asset that depends on this one. Gives the main asset as the load left it: taken before anyone who
    /// waited is told, since one of them may unload it again.
    std::any LoadAsDependency();
    /// Takes over from a load under way: that one ends, and its callbacks wait for this one.
    LoadId BeginLoad();
    engine::Routine LoadTask(LoadId load);
    void CancelLoadTask();
    void LoadDepBundle();
    void FinishLoad();

    /// False when the load ended meanwhile.
    bool LoadDeps(LoadId load);
    engine::Routine AsyncLoadDeps(LoadId load, bool tellsProgress);
    /// Takes a reference on the dependency that was just loaded, and counts it as progress. False when the load ended
    /// meanwhile, in that dependency's callbacks or in the report.
    bool Hold(LoadId load, BundleAsset* dependency, bool tellsProgress);
    void ReleaseDeps();
    /// False when the report ended the load.
    bool UpdateAsyncLoadProcess(LoadId load, int add);

    engine::Ref<AssetManager> creator;
    AssetLoadingState state = AssetLoadingState::Unload;
    std::string bundleName;
    std::string depBundleName;
    std::shared_ptr<DependencyBundle> depBundle;  ///< Shared with the other assets of its name.
    std::vector<std::string> releasedFiles;  ///< Of the released bundle: what was loaded from them stays found by path.
    std::vector<engine::Ref<BundleAsset>> refAssets;
    std::int64_t refCount = 0;

    LoadId currentLoad = NoLoad;
    std::vector<Callback> onLoadCmpCall0;
    std::vector<MainAssetCallback> onLoadCmpCall1;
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
