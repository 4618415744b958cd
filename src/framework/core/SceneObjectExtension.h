#pragma once

#include <type_traits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

/// Small operations on an object's components, children and layer.
namespace SceneObjectExtension {

/// Adding runs the component's creation step at once.
template <class T>
T& GetOrAddComponent(engine::SceneObject& object) {
    T* component = object.Get<T>();
    return component ? *component : object.Add<T>();
}
engine::Component& GetOrAddComponent(engine::SceneObject& object, const engine::ComponentType& type);

/// With `isCycle` also on every descendant, active or not. An unknown layer is logged and changes nothing.
void SetLayer(engine::SceneObject& object, std::string_view layerName, bool isCycle = false);

/// Logs when there is none.
template <class T>
T* GetComponent(engine::SceneObject& object) {
    T* component = object.Get<T>();
    if (!component)
        engine::Log::Error("{}can not find component : {}", object.name, engine::ComponentTypes::NameOf(typeid(T)));
    return component;
}

/// The components that implement the abstract class `T`.
template <class T>
std::vector<T*> GetInterfaces(engine::SceneObject& object) {
    std::vector<T*> found;
    if constexpr (std::is_abstract_v<T>) {
        for (int i = 0; i < object.ComponentCount(); ++i)
            if (T* implementer = dynamic_cast<T*>(&object.ComponentAt(i))) found.push_back(implementer);
    } else {
        engine::Log::Error("{}: is not an actual interface!", engine::ComponentTypes::NameOf(typeid(T)));
    }
    return found;
}

template <class T>
T* GetInterface(engine::SceneObject& object) {
    const auto found = GetInterfaces<T>(object);
    return found.empty() ? nullptr : found.front();
}

template <class T>
void RemoveComponent(engine::SceneObject& object) {
    if (T* component = object.Get<T>()) component->Destroy();
}

template <class T>
void RemoveComponentImmediate(engine::SceneObject& object) {
    if (T* component = object.Get<T>()) component->DestroyNow();
}

engine::Component* GetComponentByName(engine::SceneObject& object, std::string_view typeName);
/// Searches the direct children only.
engine::Component* GetComponentInChildByName(engine::SceneObject& object, std::string_view typeName);

inline std::vector<engine::Ref<engine::SceneObject>> GetChilds(engine::SceneObject& object) {
    return object.Children();
}

}  // namespace SceneObjectExtension
