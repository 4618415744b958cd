#include "framework/resources/bundles/BundleAsset.h"

#include <filesystem>

#include "framework/resources/bundles/AssetManager.h"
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
    CancelLoadTask();
    LoadDepBundle();
    if (depBundle) LoadDeps();
    if (!bundle) bundle = LoadBundle(bundleName + IOTools::abSuffix);
    FinishLoad();
}

void BundleAsset::AsyncLoad(Callback callback) {
    onLoadCmpCall0.Add(std::move(callback));
    StartAsyncLoad();
}

void BundleAsset::AsyncLoad(MainAssetCallback callback) {
    onLoadCmpCall1.Add(std::move(callback));
    StartAsyncLoad();
}

void BundleAsset::StartAsyncLoad() {
    if (state == AssetLoadingState::Loaded)
        OnLoadCmp();
    else if (state != AssetLoadingState::Loading)
        asyncCoroId = RoutineManager::Singleton().AddRoutine(LoadTask(), this);
}

Routine BundleAsset::LoadTask() {
    needLoadTotalCount = 1;
    curLoadCount = 0;
    state = AssetLoadingState::Loading;

    LoadDepBundle();
    if (depBundle)
        for (Routine deps = AsyncLoadDeps(); deps.Advance();) co_yield deps.Waiting();

    const std::string file = bundleName + IOTools::abSuffix;
    Routine request = asyncLoadBundle(file, {this, [this](Bundle::Pointer loaded) { bundle = std::move(loaded); }});
    while (request.Advance()) co_yield request.Waiting();

    if (bundle)
        UpdateAsyncLoadProcess(1);
    else
        Log::Error("加载bundle出错:{}", file);
    FinishLoad();
}

void BundleAsset::CancelLoadTask() {
    if (state == AssetLoadingState::Loading)
        RoutineManager::Singleton().RemoveRoutine(std::exchange(asyncCoroId, RoutineManager::NoTask));
}

void BundleAsset::LoadDepBundle() {
    if (!depBundleName.empty() && !depBundle) depBundle = LoadBundle(depBundleName + IOTools::abSuffix);
}

void BundleAsset::FinishLoad() {
    // A failed load lets go of the dependencies it took, as well as of its callbacks.
    if (!bundle) return BundleAsset::Unload();
    // Before the callbacks, so that the references they take count and an unload they ask for holds.
    refCount = 0;
    state = AssetLoadingState::Loaded;
    OnLoadCmp();
}

void BundleAsset::OnLoadCmp() {
    // Both taken first: a callback that unloads the asset does not keep the others of this load from running.
    const auto withAsset = std::exchange(onLoadCmpCall0, {});
    const auto withMainAsset = std::exchange(onLoadCmpCall1, {});
    withAsset(*this);
    withMainAsset(GetMainAsset());
}

void BundleAsset::ReleaseBundle() {
    if (bundle) releasedFiles = bundle->Paths();
    Close(bundle, false);
}

void BundleAsset::DropWaiting() {
    onLoadCmpCall0.Clear();
    onLoadCmpCall1.Clear();
}

void BundleAsset::Unload() {
    CancelLoadTask();
    DropWaiting();
    Close(depBundle, true);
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

void BundleAsset::UpdateAsyncLoadProcess(int add) {
    curLoadCount += add;
    asyncLoadProcess(Clamp01(static_cast<float>(curLoadCount) / static_cast<float>(needLoadTotalCount)));
}
