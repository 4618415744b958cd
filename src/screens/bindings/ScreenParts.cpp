/*
 * Turns a failed lookup of a UI part into an exception that tells where the part was expected.
 * `Missing` climbs from the object to its window, derives the file from the window's name and
 * spells the path down to the object.
 */
#include "screens/bindings/ScreenParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/Json.h"
#include "framework/ui/BaseWindow.h"

using namespace engine;

namespace {

const BaseWindow* WindowOf(const ui::Object& object) {
    for (const ui::Object* up = &object; up; up = up->Parent())
        if (const auto* window = dynamic_cast<const BaseWindow*>(up)) return window;
    return nullptr;
}

std::string FileOf(const BaseWindow* window) {
    // Without a window the test fails for each entry, so null ends in the same text as an unlisted
    // name.
    const auto screen = std::ranges::find_if(WinResConfig::All, [window](const PackageComNamePair& resource) {
        return window && resource.comName == window->name;
    });
    if (screen == WinResConfig::All.end()) return "a screen of no known file";
    return fmt::format("UI/{}/{}.json", screen->package, screen->comName);
}

/// The names from the screen's content down to `object`, as the `tap` command takes them.
std::string PathOf(const ui::Object& object, const BaseWindow* window) {
    std::vector<std::string_view> names;
    const ui::Object* content = window ? window->ContentPane() : nullptr;
    // Climbing meets the innermost name first, so names go in at the front: `coinBtn`, then
    // `slotScroll`, gives "slotScroll/coinBtn". The content pane and the window are left out, and
    // unnamed objects are skipped.
    for (const ui::Object* up = &object; up && up != content && up != window; up = up->Parent())
        if (!up->name.empty()) names.insert(names.begin(), up->name);
    return names.empty() ? "the screen" : fmt::format("{}", fmt::join(names, "/"));
}

}  // namespace

void ScreenParts::Missing(const ui::Object& where, std::string_view what) {
    const BaseWindow* window = WindowOf(where);
    throw ContentError(fmt::format("{}: {} has no {}", FileOf(window), PathOf(where, window), what));
}

ui::Controller& ScreenParts::ControllerOf(const ui::Panel& parent, std::string_view name) {
    ui::Controller* controller = parent.GetController(name);
    // `Missing` does not return, so the line below is reached only with a controller.
    if (!controller) Missing(parent, fmt::format("controller \"{}\"", name));
    return *controller;
}
