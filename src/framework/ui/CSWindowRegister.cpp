/*
 * Collects window classes and matches them by name with the entries of `WinResConfig`. Every
 * `AddClass` has to come before `Register`, which checks both directions.
 */
#include "framework/ui/CSWindowRegister.h"

#include <algorithm>
#include <stdexcept>

#include "framework/ui/UIManager.h"

namespace CSWindowRegister {
namespace {

// A type of its own, as `Immortal` finds the shared list by type alone.
struct Classes : std::vector<WindowType> {};

}  // namespace

void AddClass(WindowType type) { engine::Immortal<Classes>().push_back(std::move(type)); }

void Register() {
    const Classes& classes = engine::Immortal<Classes>();
    // Runs to its end before the first registration, so an unknown class registers nothing.
    for (const WindowType& type : classes)
        if (std::ranges::find(WinResConfig::All, type.name, &PackageComNamePair::comName) == WinResConfig::All.end())
            throw std::logic_error("the window class " + type.name + " has no entry in WinResConfig");
    // Entries that are item templates may go without a class and are then skipped.
    for (const PackageComNamePair& entry : WinResConfig::All) {
        if (const auto type = std::ranges::find(classes, entry.comName, &WindowType::name); type != classes.end())
            UIManager::Singleton().ReqisterWindowType(*type);
        else if (!WinResConfig::IsItemTemplate(entry.comName))
            throw std::logic_error("the window " + std::string(entry.comName) +
                                   " has no class: add it to the window list of RegisterGameTypes");
    }
}

}  // namespace CSWindowRegister
