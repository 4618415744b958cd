#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/scene/Component.h"

namespace engine {

/// A kind of component that a template can name.
struct ComponentType {
    std::string name;
    std::type_index id;
    std::unique_ptr<Component> (*create)();
};

namespace ComponentTypes {

/// The name of a class as it is written in the code, without its namespace.
std::string NameOf(std::type_index id);
void Register(std::type_index id, std::unique_ptr<Component> (*create)());
const ComponentType* Find(std::string_view name);

/// Lets templates name these classes.
template <std::derived_from<Component>... Types>
void Register() {
    (Register(typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }), ...);
}

}  // namespace ComponentTypes
}  // namespace engine
