#include "framework/ui/CSWindowRegister.h"

#include <algorithm>

#include "framework/ui/UIManager.h"

namespace CSWindowRegister {
namespace {

struct Classes : std::vector<WindowType> {};

}  // namespace

void AddClass(WindowType type) { engine::Immortal<Classes>().push_back(std::move(type)); }

void Register() {
    const Classes& classes = engine::Immortal<Classes>();
    for (const PackageComNamePair& entry : WinResConfig::All)
        if (const auto type = std::ranges::find(classes, entry.comName, &WindowType::name); type != classes.end())
            UIManager::Singleton().ReqisterWindowType(*type);
}

}  // namespace CSWindowRegister
