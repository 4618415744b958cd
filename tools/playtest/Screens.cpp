/*
 * Finds objects of the user interface by path and tells where a finger can touch them. `Find`
 * turns a path into an object, and the public functions give out its centre only if the UI's stage
 * says that a touch would reach it. `ReachableButtons` needs no path: it walks the whole surface
 * instead. Points leave here through `CentreOf`, which flips them vertically from the coordinates
 * of the UI.
 */
#include "playtest/Screens.h"

#include "engine/sdk/AdStandIn.h"
#include "engine/ui/Controller.h"
#include "engine/ui/Root.h"
#include "engine/ui/Stage.h"
#include "framework/ui/UIManager.h"
#include "playtest/Stage.h"

using engine::Vec2;
namespace ui = engine::ui;

namespace Screens {
namespace {

/// The main screen, the coin overlay and the tip overlay.
constexpr std::size_t PermanentWindows = 3;
constexpr std::string_view AdWindow = "Ad";

// The first part of the path names the window and the rest, with its leading slash, is looked up
// inside: "Bag/list" searches "Bag" for "/list". The ad lies in the overlay, not with the windows
// of the manager. Null if the window is closed or has no such object.
ui::Object* Find(std::string_view path) {
    const std::string_view window = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(window.size());
    if (window == AdWindow) return ui::Stage::Overlay().Find(rest);

    const UIManager& manager = UIManager::Singleton();
    ui::Panel* content = manager.IsWindowOpen(window) ? manager.GetWindow(window)->ContentPane() : nullptr;
    return content ? content->Find(rest) : nullptr;
}

Vec2 CentreOf(const ui::Object& object) { return ui::Stage::FlipY(object.GlobalCenter()); }

// A hidden object ends the walk for all that is inside it, but one that is merely no button does
// not: its children are still visited.
void CollectButtons(const ui::Object& object, std::vector<Vec2>& centres) {
    if (!object.IsOnScreen()) return;
    if (!object.onClick.IsEmpty() && ui::Stage::CanReach(object)) centres.push_back(CentreOf(object));
    if (const auto* panel = dynamic_cast<const ui::Panel*>(&object))
        for (int i = 0; i < panel->ChildCount(); ++i) CollectButtons(panel->ChildAt(i), centres);
}

}  // namespace

std::vector<std::string> ShownWindows() { return UIManager::Singleton().ShownWindows(); }

// Goes by the number of windows, not their names, so another permanent window has to be counted in
// `PermanentWindows`.
bool IsMainUncovered() { return ShownWindows().size() <= PermanentWindows && !engine::AdStandIn::IsCardShown(); }

// Gives -1 while the main window is closed or has no such controller.
int MainPage() {
    const auto* main = dynamic_cast<ui::Panel*>(Find("MainWindow"));
    const ui::Controller* pages = main ? main->GetController("pageCtr") : nullptr;
    return pages ? pages->SelectedIndex() : -1;
}

bool IsTouchable() { return ui::Root::Instance().IsTouchable(); }

Vec2 Reach(const std::string& path) {
    if (const auto point = TryReach(path)) return *point;
    // Only looks for the reason of the failure, from the plainest on, so the last message is left
    // for what is shown but cannot be touched.
    const ui::Object* object = Find(path);
    if (!object) throw PlaytestError("no window that is shown has " + path);
    if (!object->IsOnScreen()) throw PlaytestError(path + " is hidden");
    throw PlaytestError(path + " is covered, disabled, or takes no touches now");
}

std::optional<Vec2> TryReach(const std::string& path) {
    const ui::Object* object = Find(path);
    return object && ui::Stage::CanReach(*object) ? std::optional(CentreOf(*object)) : std::nullopt;
}

std::vector<Vec2> ReachableButtons() {
    std::vector<Vec2> centres;
    CollectButtons(ui::Stage::Surface(), centres);
    return centres;
}

}  // namespace Screens
