#include "framework/resources/bundles/BundleAsset.h"

#include <filesystem>

#include "framework/resources/bundles/AssetManager.h"
#include "framework/resources/bundles/DependencyBundle.h"
#include "framework/resources/bundles/IOTools.h"

using namespace engine;

namespace {

/// Empty for a name that is refused.
std::string PathOf(const std::string& file) {
    if (!IOTools::IsSafeName(file)) return {};
    return IOTools::IsResInUpdateDir(file) ? IOTools::getUpdateResPath(file) : IOTools::GetPackageResPath(file);
}

void Close(Bundle::Pointer& bundle, bool withAssets) {
    if (bundle) std::exchange(bundle, nullptr)->Unload(withAssets);
}

}  // namespace

BundleAsset::BundleAsset(AssetManager& creator, std::string bundleName, std::string depBundleName)
    : creator(creator), bundleName(std::move(bundleName)), depBundleName(std::move(depBundleName)) {}

Bundle::Pointer BundleAsset::LoadBundle(const std::string& bundleName, std::uint64_t offsetLen) {
    const std::string path = PathOf(bundleName);
    auto loaded = Bundle::Load(path, offsetLen);
    if (!loaded) Log::Error("Load bundle error：{}", path);
    return loaded;
}

Routine BundleAsset::asyncLoadBundle(const std::string& name, Delegate<void(Bundle::Pointer)> onDone) {
    const std::string path = PathOf(name);
    std::error_code error;
    return std::filesystem::exists(path, error) ? Bundle::LoadAsync(path, 0, std::move(onDone)) : Routine();
}

void BundleAsset::Load() {
    if (state == AssetLoadingState::Loaded) return;
    const LoadId load = BeginLoad();
    LoadDepBundle();
    if (depBundle && !LoadDeps(load)) return;
    if (!bundle) bundle = LoadBundle(bundleName + IOTools::abSuffix);
    FinishLoad();
}

void BundleAsset::AsyncLoad(Callback callback) {
    if (callback) onLoadCmpCall0.push_back(std::move(callback));
    StartAsyncLoad();
}

void BundleAsset::AsyncLoad(MainAssetCallback callback) {
    if (callback) onLoadCmpCall1.push_back(std::move(callback));
    StartAsyncLoad();
}

void BundleAsset::StartAsyncLoad() {
    if (state == AssetLoadingState::Loaded) return OnLoadCmp();
    if (state == AssetLoadingState::Loading) return;
    const LoadId load = BeginLoad();
    // The first step runs in here, and may report, and so end this load, before the task has its id.
    const RoutineManager::TaskId task = RoutineManager::Singleton().AddRoutine(LoadTask(load), this);
    if (!IsCurrent(load) || state != AssetLoadingState::Loading) return;
    if (task == RoutineManager::NoTask) return BundleAsset::Unload();  // The task host is switched off.
    asyncCoroId = task;
}

BundleAsset::LoadId BundleAsset::BeginLoad() {
    static LoadId lastLoad = NoLoad;
    CancelLoadTask();
    ReleaseDeps();
    needLoadTotalCount = 1;
    curLoadCount = 0;
    state = AssetLoadingState::Loading;
    return currentLoad = ++lastLoad;
}

Routine BundleAsset::LoadTask(LoadId load) {
    LoadDepBundle();
    if (depBundle)
        for (Routine deps = AsyncLoadDeps(load, true); deps.Advance();) co_yield deps.Waiting();
    if (!IsCurrent(load)) co_return;

    const std::string file = bundleName + IOTools::abSuffix;
    Bundle::Pointer loaded;
    Routine request = asyncLoadBundle(file, {this, [&loaded](Bundle::Pointer done) { loaded = std::move(done); }});
    while (request.Advance()) co_yield request.Waiting();

    if (!IsCurrent(load)) {
        if (loaded) loaded->Unload(true);
        co_return;
    }
    if (!loaded) {
        Log::Error("加载bundle出错:{}", file);
        co_return BundleAsset::Unload();
    }
    bundle = std::move(loaded);
    if (UpdateAsyncLoadProcess(load, 1)) FinishLoad();
}

void BundleAsset::CancelLoadTask() {
    RoutineManager::Singleton().RemoveRoutine(std::exchange(asyncCoroId, RoutineManager::NoTask));
}

void BundleAsset::LoadDepBundle() {
    if (!depBundleName.empty() && !depBundle) depBundle = DependencyBundle::Open(depBundleName);
}

void BundleAsset::FinishLoad() {
    // A failed load lets go of the dependencies it took, as well as of its callbacks.
    if (!bundle) return BundleAsset::Unload();
    asyncCoroId = RoutineManager::NoTask;
    // Before the callbacks, so that the references they take count and an unload they ask for holds.
    refCount = 0;
    state = AssetLoadingState::Loaded;
    OnLoadCmp();
}

void BundleAsset::OnLoadCmp() { TellLoaded(); }

void BundleAsset::TellLoaded() {
    const LoadId load = currentLoad;
    // Both taken first, so that a callback that asks for the asset again is answered by its own call, once.
    const auto withAsset = std::exchange(onLoadCmpCall0, {});
    const auto withMainAsset = std::exchange(onLoadCmpCall1, {});
    for (const Callback& call : withAsset)
        if (call(*this); !IsCurrent(load)) return;
    for (const MainAssetCallback& call : withMainAsset)
        if (call(GetMainAsset()); !IsCurrent(load)) return;
}

void BundleAsset::ReleaseBundle() {
    if (bundle) releasedFiles = bundle->Paths();
    Close(bundle, false);
}

void BundleAsset::DropWaiting() {
    onLoadCmpCall0.clear();
    onLoadCmpCall1.clear();
}

void BundleAsset::Unload() {
    CancelLoadTask();
    currentLoad = NoLoad;
    DropWaiting();
    depBundle.reset();  // Closed with the last asset that shares it.
    Close(bundle, true);
    // At once, so that nothing of the bundle shadows a built-in resource of the same path.
    Bundle::Forget(std::exchange(releasedFiles, {}));
    ReleaseDeps();
    refCount = 0;
    state = AssetLoadingState::Unload;
}

void BundleAsset::AddRef() {
    if (state != AssetLoadingState::Unload) ++refCount;
}

void BundleAsset::RemoveRef() {
    if (refCount > 0) --refCount;
}

bool BundleAsset::UpdateAsyncLoadProcess(LoadId load, int add) {
    curLoadCount += add;
    asyncLoadProcess(Clamp01(static_cast<float>(curLoadCount) / static_cast<float>(needLoadTotalCount)));
    return IsCurrent(load);
}
