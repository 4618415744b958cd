/*
 * Sets up the UI library, loads packages, builds components from them and puts scene objects into
 * graphs. `Init` has to run before windows are opened, as it registers their types and fills
 * `layerRoots`, from which `GetLayerRoot` answers. Pages pass through `CreateObject`, which loads
 * the package on demand. The graph functions are static and keep no record: the graph itself knows
 * what it hosts.
 */
#include "framework/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Packages.h"
#include "engine/ui/Stage.h"
#include "framework/core/StringExtension.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/BundleAsset.h"
#include "framework/resources/bundles/IOTools.h"
#include "framework/ui/MyUILoader.h"

using namespace engine;

namespace {

constexpr auto DefaultFontName = "FZHanZhenGuangBiaoS-GB";
constexpr auto BasePackage = "Base";
/// The item of the base package that every button sounds when clicked, if it is a sound.
constexpr auto ClickSoundItem = "button";
/// In the order of `UILayer`.
constexpr std::array LayerNames{"Bottom", "MainUI", "HUD", "HUD1", "Popup", "Notice", "Guide", "Loading", "God"};

}  // namespace

void UIManager::Init() {
    // The flag is set before the work, so a second call returns at once even if the first one
    // threw.
    if (std::exchange(isInit, true)) return;
    ui::Loader::maker = []() -> ui::Loader& { return ui::Make<MyUILoader>(); };
    ui::Fonts::Register(DefaultFontName, "gameDefaultFont.ttf");
    ui::Fonts::SetDefault(DefaultFontName);
    // Has to precede the sound lookup, which searches the loaded package. `CreateLayers` would
    // load it by itself.
    LoadPackage(BasePackage);
    ui::Stage::SetClickSound(ui::Packages::FindSound(GetItemUrl(BasePackage, ClickSoundItem)));
    CSWindowRegister::Register();
    CreateLayers();
}

void UIManager::CreateLayers() {
    Panel* layers = CreateUIPage(BasePackage, "UILayer", true);
    if (!layers) throw ContentError("the component UI/Base/UILayer is missing or damaged");
    ui::Root::Instance().AddChild(*layers);
    // The index is cast to the enum, so `LayerNames` must match `UILayer` in order and length:
    // index 4 is "Popup" and `UILayer::Popup`. A layer added to one must be added to the other and
    // to the component.
    for (std::size_t i = 0; i < LayerNames.size(); ++i)
        layerRoots[static_cast<UILayer>(i)] = &layers->Need<Panel>(LayerNames[i]);
}

// Null before `Init` has built the layers, and also when the panel itself is gone.
ui::Panel* UIManager::GetLayerRoot(UILayer layer) const {
    const auto root = layerRoots.find(layer);
    return root == layerRoots.end() ? nullptr : root->second.Get();
}

bool UIManager::IsTouchUI() const { return ui::Stage::IsTouchOnUI(); }

void UIManager::LoadPackage(std::string_view packageName) {
    if (ui::Packages::IsLoaded(packageName)) return;
    // Only the file name is in lower case: "Main" looks for the bundle "ui_main" plus the suffix,
    // while the package is still loaded as "Main".
    const std::string file = StringExtension::toLower(packageName);
    // A bundle stays mounted over the built-in resources.
    if (IOTools::IsResInUpdateDir(file) && !BundleAsset::LoadBundle("ui_" + file + IOTools::abSuffix)) return;
    ui::Packages::Load(packageName);
}

void UIManager::RemovePackage(std::string_view packageName) {
    if (packageName.empty()) return Log::Error("RemovePackage,packageName is null");
    ui::Packages::Unload(packageName);
}

std::string UIManager::GetItemUrl(std::string_view pkgName, std::string_view resName) const {
    return ui::Packages::ItemUrl(pkgName, resName);
}

ui::Panel* UIManager::CreateObject(std::string_view pkgName, std::string_view resName) {
    LoadPackage(pkgName);
    // `LoadPackage` returns nothing when a bundle fails to load, so success has to be asked for
    // here. Callers get null for a failed package.
    return ui::Packages::IsLoaded(pkgName) ? ui::Packages::TryCreate(pkgName, resName) : nullptr;
}

ui::Panel* UIManager::CreateUIPage(std::string_view packageName, std::string_view resName, bool resize) {
    Panel* page = CreateObject(packageName, resName);
    if (page && resize) {
        page->SetSize(ui::Root::Instance().Size());
        page->FillParent();
    }
    return page;
}

ui::Panel* UIManager::CreateUIPage(const PackageComNamePair& pair, bool resize) {
    return CreateUIPage(pair.package, pair.comName, resize);
}

void UIManager::LoadTextureToLoader(ui::Loader* loader, const std::string& name) {
    auto texture = loader && !name.empty() ? ResHelper::LoadTexture(name) : nullptr;
    // A missing loader, an empty name or a texture that is not found leaves the loader showing
    // what it had.
    if (!texture) return;
    // With the URL empty, `MyUILoader::OnFetched` drops a picture still under way, which could
    // otherwise replace this texture later.
    loader->SetUrl("");
    loader->SetTexture(std::move(texture));
}

SceneObject* UIManager::ShowEft(std::string_view name, ui::Graph* graph, bool isModel, bool isCache, float scale) {
    if (!graph) return nullptr;
    // The former object goes to the pool here whatever `isCache` says, and does so even if the new
    // one cannot be created.
    DestroyUIEft(graph, true);
    SceneObject* object = isModel ? ResHelper::CreateModel(name, Zero) : ResHelper::CreateEft(name, Zero);
    ShowObj(object, graph, scale, isCache);
    return object;
}

void UIManager::ShowObj(SceneObject* object, ui::Graph* graph, float localScale, bool isCache) {
    if (!graph) return;
    // An object that the graph already hosts is kept and only gets its scale and rotation anew. A
    // null object just empties the graph.
    if (graph->Hosted() != object) DestroyUIEft(graph, isCache);
    if (!object) return;
    object->SetLocalScale(Vec3(localScale));
    object->SetLocalRotation(Unturned);
    graph->Host(object);
}

void UIManager::DestroyUIEft(ui::Graph* graph, bool isCache) {
    SceneObject* object = graph ? graph->Hosted() : nullptr;
    if (!object) return;
    // Let go first, so that the graph does not go on hosting an object that is pooled or
    // destroyed.
    graph->Host(nullptr);
    ResHelper::DestroySceneObjectNoRef(object, isCache);
}
