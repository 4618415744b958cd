#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/SingletonTemplate.h"
#include "framework/ui/CSWindowRegister.h"
#include "framework/ui/UILayer.h"

namespace engine::ui {
class Graph;
class Loader;
}  // namespace engine::ui

/// Sets the UI up, and opens, hides, closes and messages windows by name. All of it happens inside the call.
class UIManager : public SingletonTemplate<UIManager> {
public:
    using Panel = engine::ui::Panel;

    void Init();

    // Packages

    void LoadPackage(std::string_view packageName);
    void RemovePackage(std::string_view packageName);
    std::string GetItemUrl(std::string_view pkgName, std::string_view resName) const;
    /// With `resize` it has the size of the screen, and keeps it.
    Panel* CreateUIPage(std::string_view packageName, std::string_view resName, bool resize);
    Panel* CreateUIPage(const PackageComNamePair& pair, bool resize);
    Panel* CreateObject(std::string_view pkgName, std::string_view resName);
    /// Shows a texture of an asset bundle.
    void LoadTextureToLoader(engine::ui::Loader* loader, const std::string& name);

    // Windows

    void ReqisterWindowType(const WindowType& type) { ReqisterWindowType(type.name, type, true); }
    void ReqisterWindowType(std::string_view name, const WindowType& type, bool ingoreSceneOprWhenOpen);

    /// A window that is already shown only comes to the front.
    BaseWindow* OpenWindow(std::string_view name, UILayer layer, bool isCloseOnCloseAll = true, int sortingOrder = 0);
    template <class Window>
    Window* OpenWindow(UILayer layer, bool isCloseOnCloseAll = true, int sortingOrder = 0) {
        return dynamic_cast<Window*>(OpenWindow(WindowType::Of<Window>().name, layer, isCloseOnCloseAll, sortingOrder));
    }
    /// The window keeps its state, and still gets messages.
    void HideWindow(std::string_view name);
    void CloseWindow(std::string_view name);
    template <class Window>
    void CloseWindow() {
        CloseWindow(WindowType::Of<Window>().name);
    }
    void CloseAllWindow(bool force);
    /// Dropped unless the window is shown or hidden.
    void SendWindowMessage(std::string_view winName, int msgId, const std::any& data = {});

    bool IsWindowOpen(std::string_view name) const;
    bool IsWindowInit(std::string_view name) const { return GetWindow(name) != nullptr; }
    /// Shown or hidden.
    BaseWindow* GetWindow(std::string_view name) const;
    /// The names of the windows that are shown, bottom to top.
    std::vector<std::string> ShownWindows() const;
    /// Such as "MainWindow/main/shopBtn".
    engine::ui::Object* GetWindowChildByPath(std::string_view path) const;
    Panel* GetLayerRoot(UILayer layer) const;
    UILayer GetWinLayer(std::string_view winName) const;
    UILayer GetOpenWindowLayer(std::string_view name) const;
    int GetOpenWindowSortingOrder(std::string_view name) const;
    bool CanOprScene() const;
    bool IsTouchUI() const;
    static bool IsNull(const engine::ui::Object* object) { return !object || !object->IsAlive(); }

    // 3D objects in a graph. What the graph showed before is handed back first.

    static engine::SceneObject* ShowEft(std::string_view name, engine::ui::Graph* graph, bool isModel, bool isCache,
                                        float scale);
    static void ShowObj(engine::SceneObject* object, engine::ui::Graph* graph, float localScale, bool isCache);
    /// Returns the graph's object to its pool, or destroys it without `isCache`.
    static void DestroyUIEft(engine::ui::Graph* graph, bool isCache);

private:
    struct WindowInfo {
        WindowType type;
        engine::Ref<BaseWindow> ins;
        bool isCloseOnCloseAll = false;
        UILayer layer = UILayer::Bottom;
        bool ingoreSceneOprWhenOpen = false;
    };

    const WindowInfo* FindInfo(std::string_view name) const;
    void CreateLayers();

    std::map<std::string, WindowInfo, std::less<>> winInfos;
    std::map<UILayer, engine::Ref<Panel>> layerRoots;
    bool isInit = false;
};
