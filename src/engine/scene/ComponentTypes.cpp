#include "engine/scene/ComponentTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Immortal.h"

namespace engine::ComponentTypes {
namespace {

struct Registry : std::map<std::string, ComponentType, std::less<>> {};

}  // namespace

std::string NameOf(std::type_index id) {
    const std::unique_ptr<char, void (*)(void*)> written(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string_view name = written ? written.get() : id.name();
    return std::string(name.substr(name.rfind(':') + 1));
}

void Register(std::type_index id, std::unique_ptr<Component> (*create)()) {
    const std::string name = NameOf(id);
    Immortal<Registry>().insert({name, {name, id, create}});
}

const ComponentType* Find(std::string_view name) {
    const auto& registry = Immortal<Registry>();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : &found->second;
}

}  // namespace engine::ComponentTypes
