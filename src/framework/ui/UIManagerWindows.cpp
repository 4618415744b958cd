/*
 * Keeps one record per registered window name and drives the windows through it. A type must be
 * registered before `OpenWindow` can create, attach and show its window. Most other calls look the
 * window up with `GetWindow`, which treats a closed one as absent. Closing empties the record's
 * `ins` but leaves the record, so the same name can be opened again.
 */
#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/ui/UIManager.h"

using namespace engine;

void UIManager::ReqisterWindowType(std::string_view name, const WindowType& type, bool ingoreSceneOprWhenOpen) {
    // Registering a name again replaces its type and flag but keeps the rest of the record,
    // including a window that is open.
    WindowInfo& info = winInfos[std::string(name)];
    info.type = type;
    info.ingoreSceneOprWhenOpen = ingoreSceneOprWhenOpen;
}

BaseWindow* UIManager::OpenWindow(std::string_view name, UILayer layer, bool isCloseOnCloseAll, int sortingOrder) {
    const auto record = winInfos.find(name);
    if (record == winInfos.end()) {
        Log::Error("窗口类没有注册:{}", name);
        return nullptr;
    }
    WindowInfo& info = record->second;
    info.isCloseOnCloseAll = isCloseOnCloseAll;
    info.layer = layer;

    const bool isNew = !GetWindow(name);
    if (isNew) {
        Log::Error("加载 cs win:{}", info.type.name);
        info.ins = info.type.create();
    }
    // A handle of its own, because `info.ins` can be emptied while `Show` runs, and the failure
    // path empties it before disposing of the window.
    const Ref<BaseWindow> window = info.ins;
    // A hidden window is attached again as well, so it can come back on another layer than before.
    if (isNew || window->IsHide()) {
        window->SetRoot(GetLayerRoot(layer));
        try {
            window->Show();
        } catch (const ContentError&) {
            // With the record emptied, the next `OpenWindow` builds a new window instead of
            // finding the broken one. The caller still gets the exception.
            info.ins = nullptr;
            window->Dispose();  // Half built, so none of its hooks may run.
            throw;
        }
    }
    if (!window) return nullptr;  // It has closed itself.

    // Zero means no fixed order: the window goes to the front. Any other value, such as 5 or -1,
    // is set as it is.
    if (sortingOrder != 0)
        window->SetSortingOrder(sortingOrder);
    else
        window->BringToFront();
    return window;
}

void UIManager::HideWindow(std::string_view name) {
    if (IsWindowOpen(name)) GetWindow(name)->Hide();
}

void UIManager::CloseWindow(std::string_view name) {
    BaseWindow* window = GetWindow(name);
    if (!window) return;
    // Emptied before `Close`, so code that runs during the closing finds no window under this
    // name, and a nested `CloseWindow` returns at once.
    winInfos.find(name)->second.ins = nullptr;
    window->Close();
}

void UIManager::CloseAllWindow(bool force) {
    // `CloseWindow` empties records without erasing them, so the loop's iterators and the `name`
    // it passes stay valid.
    for (const auto& [name, info] : winInfos)
        if (force || info.isCloseOnCloseAll) CloseWindow(name);
}

void UIManager::SendWindowMessage(std::string_view winName, int msgId, const std::any& data) {
    if (BaseWindow* window = GetWindow(winName)) window->HandleMessage(msgId, data);
}

const UIManager::WindowInfo* UIManager::FindInfo(std::string_view name) const {
    const auto record = winInfos.find(name);
    return record == winInfos.end() ? nullptr : &record->second;
}

BaseWindow* UIManager::GetWindow(std::string_view name) const {
    const WindowInfo* info = FindInfo(name);
    // Three things must hold: the name is registered, its window still exists, and it is not
    // closed. A hidden window passes.
    return info && info->ins && !info->ins->IsClose() ? info->ins.Get() : nullptr;
}

bool UIManager::IsWindowOpen(std::string_view name) const {
    const BaseWindow* window = GetWindow(name);
    return window && window->IsShow();
}

std::vector<std::string> UIManager::ShownWindows() const {
    std::vector<std::string> names;
    // The map is sorted by the enum's values, so lower layers come first; within a layer the child
    // order decides.
    for (const auto& [layer, root] : layerRoots)
        for (int i = 0; root && i < root->ChildCount(); ++i)
            if (const auto* window = dynamic_cast<BaseWindow*>(&root->ChildAt(i)); window && window->IsShow())
                names.push_back(window->name);
    return names;
}

ui::Object* UIManager::GetWindowChildByPath(std::string_view path) const {
    const auto segments = Split(path, '/');
    const BaseWindow* window = GetWindow(segments[0]);
    if (!window) {
        Log::Error("win is null");
        return nullptr;
    }
    // "MainWindow/main/shopBtn" looks for "main" in the content pane, then for "shopBtn" in
    // "main". A window name alone gives the content pane. A step through something that is not a
    // panel ends in null.
    ui::Object* found = window->ContentPane();
    for (std::size_t i = 1; found && i < segments.size(); ++i) {
        const auto* panel = dynamic_cast<Panel*>(found);
        found = panel ? panel->Child(segments[i]) : nullptr;
        if (!panel)
            Log::Error("1 tempobj is null");
        else if (!found)
            Log::Error("2 tempobj is null {} {}", segments[i], i);
    }
    return found;
}

UILayer UIManager::GetWinLayer(std::string_view winName) const {
    // Answers `Bottom` for a window that is neither shown nor hidden, which looks the same as a
    // window really on that layer.
    return GetWindow(winName) ? FindInfo(winName)->layer : UILayer::Bottom;
}

UILayer UIManager::GetOpenWindowLayer(std::string_view name) const {
    const WindowInfo* info = FindInfo(name);
    // Does not need an open window: a registered name gives the layer of its last opening, or
    // `Bottom` before the first. Only an unregistered name gives `MainUI`.
    return info ? info->layer : UILayer::MainUI;
}

int UIManager::GetOpenWindowSortingOrder(std::string_view name) const {
    const BaseWindow* window = GetWindow(name);
    return window ? window->SortingOrder() : -1;
}

bool UIManager::CanOprScene() const {
    return std::ranges::none_of(winInfos, [this](const auto& record) {
        // Only shown windows count, so hiding one lifts its block. The one-argument
        // `ReqisterWindowType` sets this flag, so windows registered that way block the scene.
        return record.second.ingoreSceneOprWhenOpen && IsWindowOpen(record.first);
    });
}
