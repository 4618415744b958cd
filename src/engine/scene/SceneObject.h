#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

enum class Inactive { Skip, Include };

/// A node of the scene: a pose, child objects and components. It owns its children and its components.
/// Made by `Scene::Create` or from a `Template`.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    bool survivesSceneChange = false;  ///< Counts on objects without a parent.

    /// Unique in the process, and the same from run to run.
    int Id() const { return id; }

    // Family

    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Keeps the world pose. With no parent the object goes to the root of the scene.
    void SetParent(SceneObject* newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// The children of this moment: safe to walk while they leave or are destroyed.
    std::vector<Ref<SceneObject>> Children() const;
    /// By name or by a path such as "brakPos/brakObj" or "../door". Inactive objects are found too.
    SceneObject* Find(std::string_view path);
    /// The first of this object and its descendants, depth first, for which `test` holds.
    template <class Test>
    SceneObject* FindFirst(Test&& test, Inactive inactive = Inactive::Skip);
    /// Calls `visit` for this object and its descendants, depth first.
    template <class Visitor>
    void Visit(Visitor&& visit, Inactive inactive = Inactive::Skip);

    // Life

    /// The object's own switch.
    bool IsActiveSelf() const { return isActiveSelf; }
    /// Switched on, and so are all its ancestors.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);
    /// At the end of the frame, with the children it has then.
    void Destroy();
    void DestroyAfter(float seconds);
    void DestroyNow();
    /// It or an ancestor waits to be destroyed at the end of this frame.
    bool IsDoomed() const { return isDoomed; }

    // Pose. A value that is not finite is ignored.

    const Pose& LocalPose() const { return local; }
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (isWorldStale) RefreshWorldPose();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Facing() const { return Rotation() * Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    /// Looking along zero leaves the rotation as it is.
    void Face(Vec3 direction) { SetRotation(LookAlong(direction, Rotation())); }

    /// Changes whenever the world pose may have changed, also through an ancestor.
    std::uint32_t PoseVersion() const {
        WorldPose();
        return poseVersion;
    }
    /// The local pose to draw: what the last physics step moved is shown only as far as this frame has come.
    Pose BlendedLocalPose() const;
    /// The world pose to draw.
    Pose BlendedPose() const;

    // Components

    /// Its creation and enable steps run at once if the object is active.
    Component& Add(std::unique_ptr<Component> component);
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    Component& ComponentAt(int index) const { return *components.at(index); }
    /// The first component that is a `T`.
    template <class T>
    T* Get() const;
    /// On this object or a descendant.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip);
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip);

private:
    friend class Component;
    friend class Scene;

    SceneObject(std::string name, SceneObject* parent);

    std::unique_ptr<SceneObject> Detach();
    void Release(Component& component);
    void InheritState();
    void RefreshActivity();
    void RefreshWorldPose() const;
    void MarkWorldStale();
    bool BeginBlending();

    int id;
    SceneObject* parent;  ///< Its owner. Only the scene's hidden root has none.
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    bool isActiveSelf = true;
    bool isActive = true;
    bool isDoomedSelf = false;
    bool isDoomed = false;

    Pose local;
    mutable Pose world;
    mutable bool isWorldStale = true;
    mutable std::uint32_t poseVersion = 0;

    std::uint64_t blendedStep = 0;  ///< The physics step that made `stepMove` and `stepTurn`; 0 for none.
    Vec3 stepMove = Zero;
    Quat stepTurn = Unturned;
};

template <class Test>
SceneObject* SceneObject::FindFirst(Test&& test, Inactive inactive) {
    if (test(*this)) return this;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (inactive == Inactive::Skip && !children[i]->isActiveSelf) continue;
        if (SceneObject* found = children[i]->FindFirst(test, inactive)) return found;
    }
    return nullptr;
}

template <class Visitor>
void SceneObject::Visit(Visitor&& visit, Inactive inactive) {
    const auto visitAndGoOn = [&](SceneObject& object) {
        visit(object);
        return false;
    };
    FindFirst(visitAndGoOn, inactive);
}

template <class T>
T* SceneObject::Get() const {
    for (const auto& component : components) {
        if constexpr (std::is_final_v<T>) {  // Many times faster than a failing cast.
            if (&typeid(*component) == &typeid(T)) return static_cast<T*>(component.get());
        } else if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetInChildren(Inactive inactive) {
    T* found = nullptr;
    FindFirst([&](SceneObject& object) { return (found = object.Get<T>()) != nullptr; }, inactive);
    return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetAllInChildren(Inactive inactive) {
    std::vector<Ref<T>> all;
    const auto collect = [&](SceneObject& object) {
        for (const auto& component : object.components)
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    };
    Visit(collect, inactive);
    return all;
}

/// A `Ref` field holds the path to an object, or to the object that carries the component.
template <class T>
void ReadValue(const Fields& fields, const Json& json, Ref<T>& ref) {
    SceneObject& object = ResolvePath(fields, json);
    if constexpr (std::same_as<T, SceneObject>) {
        ref = object;
    } else {
        ref = object.Get<T>();
        if (!ref) json.Fail("\"" + json.Text() + "\" has no " + ComponentTypes::NameOf(typeid(T)));
    }
}

}  // namespace engine
