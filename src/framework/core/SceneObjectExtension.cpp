/*
 * Finds components by the name of their runtime class, creates one where it is missing, and puts
 * an object or its whole subtree on a named layer. The lookups share one linear scan, so the first
 * match in component order wins and no match gives null.
 */
#include "framework/core/SceneObjectExtension.h"

#include "engine/scene/Layers.h"

using namespace engine;

namespace SceneObjectExtension {

Component& GetOrAddComponent(SceneObject& object, const ComponentType& type) {
    Component* component = GetComponentByName(object, type.name);
    return component ? *component : object.Add(type.create());
}

void SetLayer(SceneObject& object, std::string_view layerName, bool isCycle) {
    const auto layer = Layers::Find(layerName);
    if (!layer)
        Log::Error("there is no layer {}", layerName);
    else if (isCycle)
        object.Visit([&](SceneObject& each) { each.layer = *layer; }, Inactive::Include);
    else
        object.layer = *layer;
}

Component* GetComponentByName(SceneObject& object, std::string_view typeName) {
    // `typeid` on the reference gives the class the component really has, so a name is compared
    // with that class and not with a base of it.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (Component& component = object.ComponentAt(i); ComponentTypes::NameOf(typeid(component)) == typeName)
            return &component;
    return nullptr;
}

Component* GetComponentInChildByName(SceneObject& object, std::string_view typeName) {
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Component* component = GetComponentByName(object.Child(i), typeName)) return component;
    return nullptr;
}

}  // namespace SceneObjectExtension
