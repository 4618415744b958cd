#include "engine/resources/Assets.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Text.h"

namespace engine::Assets {
namespace {

struct Cache : std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> {};

}  // namespace

std::shared_ptr<const void>& Slot(std::type_index type, std::string_view path) {
    return Immortal<Cache>()[{type, FoldCase(path)}];
}

void UnloadUnused() {
    // Again and again, since an asset may have been the last user of another.
    while (std::erase_if(Immortal<Cache>(), [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {}
}

void Forget(std::string_view path) {
    std::erase_if(Immortal<Cache>(), [key = FoldCase(path)](const auto& entry) { return entry.first.second == key; });
}

}  // namespace engine::Assets
