#pragma once

#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Template;

/// The one scene, which owns every object.
class Scene {
public:
    /// A new, empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// Adds the children of `scene` and gives them. They are created, then started, in the order they are written.
    static std::vector<Ref<SceneObject>> Load(const Template& scene);
    /// Destroys every object that does not survive a scene change.
    static void Clear();

    /// The first active object of that name.
    static SceneObject* Find(std::string_view name);
    /// The first `T` on an active object.
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }

    /// The hidden parent of all objects without a parent: the place to begin a walk of the whole scene.
    static SceneObject& Root();
    /// Inactive objects count too.
    static int ObjectCount();

    /// Puts off a destruction.
    static void AtEndOfFrame(Action destruction);
    /// The frame loop's half of `AtEndOfFrame`.
    static void RunDestructions();
};

}  // namespace engine
