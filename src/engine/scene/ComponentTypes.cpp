/*
 * Keeps one table of component classes under their bare names, which `Register` fills and both
 * forms of `Find` read. `HolderOf` walks the scene, looks up each component by its real type and
 * uses the stored size to test whether an address lies inside it. Entries are not removed here, so
 * pointers from `Find` stay good.
 */
#include "engine/scene/ComponentTypes.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/Immortal.h"
#include "engine/scene/Scene.h"

namespace engine::ComponentTypes {
namespace {

struct Registry : std::map<std::string, ComponentType, std::less<>> {};

}  // namespace

std::string NameOf(std::type_index id) {
    const std::unique_ptr<char, void (*)(void*)> written(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         std::free);
    const std::string_view name = written ? written.get() : id.name();
    // Without a colon, `npos` + 1 wraps to 0 and the whole name is kept. In "engine::Player" the
    // last colon is at 7, which leaves "Player".
    return std::string(name.substr(name.rfind(':') + 1));
}

void Register(std::type_index id, std::size_t size, std::unique_ptr<Component> (*create)(), bool isOnePerScene) {
    const std::string name = NameOf(id);
    // `insert` leaves an existing entry alone: the first class registered under a name keeps it.
    Immortal<Registry>().insert({name, {name, id, size, create, isOnePerScene}});
}

const ComponentType* Find(std::string_view name) {
    const auto& registry = Immortal<Registry>();
    const auto found = registry.find(name);
    return found == registry.end() ? nullptr : &found->second;
}

const ComponentType* Find(std::type_index id) {
    for (const auto& [name, type] : Immortal<Registry>())
        if (type.id == id) return &type;
    return nullptr;
}

std::string HolderOf(const void* address) {
    const auto* byte = static_cast<const std::byte*>(address);
    std::string holder;
    Scene::Root().Visit(
        [&](SceneObject& object) {
            for (int i = 0; i < object.ComponentCount() && holder.empty(); ++i) {
                const Component& component = object.ComponentAt(i);
                const ComponentType* type = Find(typeid(component));
                // Casting to `const void*` gives the start of the whole object, which a base class
                // reference need not point to; `size` counts from there.
                const auto* start = static_cast<const std::byte*>(dynamic_cast<const void*>(&component));
                if (!type || byte < start || byte >= start + type->size) continue;
                std::string path = object.name;
                for (const SceneObject* parent = object.Parent(); parent; parent = parent->Parent())
                    path = parent->name + "/" + path;
                holder = "a field of " + type->name + " on " + path;
            }
        },
        Inactive::Include);
    return holder;
}

}  // namespace engine::ComponentTypes
