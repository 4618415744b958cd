#pragma once

#include <string>
#include <typeinfo>

#include "engine/scene/ComponentTypes.h"
#include "framework/ui/BaseWindow.h"

/// A window class: its name, and how to make one.
struct WindowType {
    std::string name;
    BaseWindow& (*create)() = nullptr;

    template <std::derived_from<BaseWindow> T>
    static WindowType Of() {
        return {engine::ComponentTypes::NameOf(typeid(T)), []() -> BaseWindow& { return engine::ui::Make<T>(); }};
    }
};

/// Joins the entries of `WinResConfig` to the window classes of the same name.
namespace CSWindowRegister {

void AddClass(WindowType type);

/// Makes window classes known by name.
template <class... Windows>
void AddClasses() {
    (AddClass(WindowType::Of<Windows>()), ...);
}

/// Registers every entry that has a class with the window manager. A window without a class, or a class without an
/// entry, throws a `std::logic_error` that names it.
void Register();

}  // namespace CSWindowRegister
