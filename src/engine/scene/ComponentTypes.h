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
    std::size_t size;  ///< Bytes of one.
    std::unique_ptr<Component> (*create)();
    /// A class that declares `static constexpr bool OnePerScene = true`: no template may add a second to the scene.
    bool isOnePerScene = false;
};

namespace ComponentTypes {

/// The name of a class as it is written in the code, without its namespace.
std::string NameOf(std::type_index id);
void Register(std::type_index id, std::size_t size, std::unique_ptr<Component> (*create)(), bool isOnePerScene);
const ComponentType* Find(std::string_view name);
const ComponentType* Find(std::type_index id);

/// "a field of Player on Actors/Player" when a component in the scene holds that address; else empty.
std::string HolderOf(const void* address);

template <std::derived_from<Component> Type>
void RegisterOne() {
    constexpr bool isOnePerScene = requires { requires Type::OnePerScene; };
    Register(
        typeid(Type), sizeof(Type), []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); },
        isOnePerScene);
}

/// Lets templates name these classes.
template <std::derived_from<Component>... Types>
void Register() {
    (RegisterOne<Types>(), ...);
}

}  // namespace ComponentTypes
}  // namespace engine
