#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Panel.h"

/// The parts of a screen that its code looks up by name, beyond what its binding holds. A part that the package lacks,
/// or has of another kind, is a `ContentError` that names the screen's file and the part. Screens look their parts up
/// while they are built, so a damaged package stops the game in good order at the opening of that screen, and the test
/// that builds every screen finds it first.
namespace ScreenParts {

/// Throws: "UI/Slot/SlotWindow.json: slotScroll/coinBtn has no " followed by `what`.
[[noreturn]] void Missing(const engine::ui::Object& where, std::string_view what);

template <class T = engine::ui::Object>
T& Child(const engine::ui::Panel& parent, std::string_view name) {
    T* child = parent.Child<T>(name);
    if (!child) Missing(parent, '"' + std::string(name) + '"');
    return *child;
}

engine::ui::Controller& ControllerOf(const engine::ui::Panel& parent, std::string_view name);

/// A part of a binding, which is empty where the package lacks it. `owner` is the binding's root.
template <class T>
T& Need(const engine::Ref<T>& part, const engine::ui::Object& owner, std::string_view name) {
    if (!part) Missing(owner, '"' + std::string(name) + '"');
    return *part;
}

}  // namespace ScreenParts
