/*
 * Takes a component through creation, enabling and destruction, calling its hooks as its flags
 * change. `RunEnabling` alone decides whether it is live, and both `SetEnabled` and
 * `RunDestruction` go through it. `ResolvePath` finds the objects that values refer to.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Steps.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    RunEnabling();
}

void Component::Destroy() { Scene::AtEndOfFrame({this, &Component::DestroyNow}); }

void Component::DestroyNow() {
    if (isDestroyed) return;
    RunDestruction();
    Expire();
    // Last, as the object owns this component and may free it.
    object->Release(*this);
}

void Component::RunCreation() {
    // An inactive object leaves the flag unset, so a later call can still create.
    if (isCreated || isDestroyed || !object->IsActive()) return;
    isCreated = true;
    OnCreate();
}

void Component::RunEnabling() {
    const bool shouldBeLive = isCreated && !isDestroyed && isEnabled && object->IsActive();
    if (shouldBeLive == isLive) return;
    // Set before the hooks, so that a nested call sees the new state.
    isLive = shouldBeLive;
    if (isLive) {
        Steps::Enlist(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::RunDestruction() {
    if (isDestroyed) return;
    // Set first, so that `RunEnabling` disables a live component before `OnDestroy`.
    isDestroyed = true;
    RunEnabling();
    if (isCreated) OnDestroy();
}

SceneObject& ResolvePath(const Fields& fields, const Json& path) {
    SceneObject* from = fields.Object();
    std::string_view text = path.Text();
    if (from && text.starts_with('/')) {
        while (from->Parent()) from = from->Parent();
        text.remove_prefix(1);
    }
    // Without an object to start from, every path fails.
    SceneObject* found = from ? from->Find(text) : nullptr;
    if (!found) path.Fail("there is no object \"" + path.Text() + "\"");
    return *found;
}

}  // namespace engine
