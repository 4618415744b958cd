/*
 * Carries out changes to the object tree: moving, switching, destroying and adding components.
 * `InheritState` passes the active and doomed flags down the tree, and `RefreshActivity` runs
 * component hooks when the outcome differs. Hooks may change the tree again, so they run from a
 * list taken beforehand, and what is taken out is handed to `FreeAtEndOfFrame` instead of being
 * deleted on the spot.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

int lastId = 0;

/// The components of a tree at one moment, for running hooks that may change the tree. Their memory lasts to the end
/// of the frame. Lists nest on one shared stack, so making one does not allocate.
class ComponentList {
public:
    ComponentList(SceneObject& root, Inactive inactive) : first(stack.size()) {
        const auto collect = [this](SceneObject& object) {
            for (int i = 0; i < object.ComponentCount(); ++i) stack.push_back(&object.ComponentAt(i));
        };
        root.Visit(collect, inactive);
        last = stack.size();
    }
    ~ComponentList() { stack.resize(first); }

    void Run(void (Component::*hook)()) const {
        // Goes by index because a hook may open a nested list, and its pushes can move the stack's
        // memory. If this list holds 0 to 3, a nested one begins at 4 and shrinks the stack back
        // to 4 when it ends.
        for (std::size_t i = first; i < last; ++i) (stack[i]->*hook)();
    }

private:
    struct Stack : std::vector<Component*> {};

    Stack& stack = Immortal<Stack>();
    std::size_t first;
    std::size_t last;
};

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    // `wanted` must be in `owners`, as the result of the search is used unchecked.
    const auto place = std::ranges::find(owners, &wanted, &std::unique_ptr<T>::get);
    auto taken = std::move(*place);
    owners.erase(place);
    return taken;
}

Routine DestroyLater(Ref<SceneObject> object, float seconds) {
    co_yield Wait::Seconds(seconds);
    object->Destroy();
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)), id(++lastId), parent(parent) {
    if (parent) InheritState();
}

void SceneObject::SetParent(SceneObject* newParent) {
    if (!newParent) newParent = &Scene::Root();
    if (newParent == parent || !IsAlive() || !newParent->IsAlive()) return;
    // Walks from the new parent to the root. Going under its own descendant would cut the object
    // off in a ring that owns itself.
    for (const SceneObject* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor != this) continue;
        Log::Error("\"{}\" cannot become a child of itself", name);
        return;
    }
    // `stepMove` is in the parent's space, so it is turned into world space and then into the new
    // parent's. This, the new local pose and `Detach` all need the old `parent`, which is why that
    // changes after them.
    stepMove = Inverse(newParent->Rotation()) * (parent->Rotation() * stepMove);
    local = newParent->WorldPose().ToLocal(WorldPose());
    newParent->children.push_back(Detach());
    parent = newParent;
    MarkWorldStale();
    RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() { return TakeOut(parent->children, *this); }

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(children.size());
    for (const auto& child : children) refs.emplace_back(*child);
    return refs;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (first == ".") {
        next = this;
    } else if (first == "..") {
        next = Parent();
    } else if (const auto child = std::ranges::find(children, first, &SceneObject::name); child != children.end()) {
        next = child->get();
    }
    // Each call takes one part of the path: "../door" goes to the parent, which then looks for
    // "door". Of several children with the same name only the first is followed.
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

void SceneObject::SetActive(bool active) {
    if (active == isActiveSelf) return;
    isActiveSelf = active;
    RefreshActivity();
}

void SceneObject::InheritState() {
    isActive = isActiveSelf && parent->isActive;
    isDoomed = isDoomedSelf || parent->isDoomed;
    for (const auto& child : children) child->InheritState();
}

void SceneObject::RefreshActivity() {
    const bool wasActive = isActive;
    InheritState();
    // Descendants can change only if this object does. Switching on a child of an inactive parent
    // ends here and runs no hooks.
    if (isActive == wasActive) return;
    const ComponentList affected(*this, Inactive::Include);
    // Creation runs through the whole tree before any enabling, so enable steps find the other
    // components' creation steps already run. Both calls are made for switching off too.
    affected.Run(&Component::RunCreation);
    affected.Run(&Component::RunEnabling);
}

void SceneObject::Destroy() {
    if (isDoomedSelf) return;
    isDoomedSelf = true;
    // The doomed flags are set at once, though the object stays in the tree until the queue runs.
    InheritState();
    Scene::AtEndOfFrame({this, &SceneObject::DestroyNow});
}

// The object owns the routine, so if it dies first the routine is dropped and never touches it.
void SceneObject::DestroyAfter(float seconds) { Routines::Start(this, DestroyLater(this, seconds)); }

void SceneObject::DestroyNow() {
    if (!IsAlive()) return;
    isDoomedSelf = true;
    // Switching off comes first, so the hooks for lost activity run before those for destruction.
    // Expiry waits until both are done, as the hooks may still use references into the tree.
    SetActive(false);
    ComponentList(*this, Inactive::Include).Run(&Component::RunDestruction);
    if (!IsAlive()) return;  // One of those hooks has finished the job.

    const auto expire = [](SceneObject& object) {
        for (const auto& component : object.components) component->Expire();
        object.Expire();
    };
    Visit(expire, Inactive::Include);
    FreeAtEndOfFrame(Detach());
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
    // The reference stays good if a hook adds more components, since the vector then moves its
    // pointers and not the components.
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.RunCreation();
    added.RunEnabling();
    return added;
}

void SceneObject::Release(Component& component) { FreeAtEndOfFrame(TakeOut(components, component)); }

}  // namespace engine
