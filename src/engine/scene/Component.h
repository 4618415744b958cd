#pragma once

#include <array>
#include <concepts>

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class SceneObject;

/// A piece of behaviour or data on a scene object. The engine calls the private hooks below; override those you need.
class Component : public Tracked {
public:
    SceneObject& Object() const { return *object; }

    /// The component's own switch.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the scene.
    bool IsLive() const { return isLive; }

    /// Removes it from its object at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// The one list of what a template may set; loading and error messages both come from it.
    virtual void Describe(Fields&) {}

    // Contacts of a collider on this component's own object. They arrive whether or not the component is enabled.
    virtual void OnCollide(Collider& /*other*/) {}
    virtual void OnCollideStay(Collider& /*other*/) {}
    virtual void OnCollideEnd(Collider& /*other*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // The application's notifications, for every live component.
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class Steps;

    enum Step { Frame, LateFrame, Physics, StepCount };

    /// Once, inside the call that first makes the object active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step in which it is live.
    virtual void OnStart() {}
    // A component that does not override a repeating step is not visited for it again.
    virtual void OnFrame() { ignores[Frame] = true; }
    /// After every component's `OnFrame`, the tweens and the routines.
    virtual void OnLateFrame() { ignores[LateFrame] = true; }
    virtual void OnPhysicsStep() { ignores[Physics] = true; }
    virtual void OnDisable() {}
    /// Only after an `OnCreate`.
    virtual void OnDestroy() {}

    void RunCreation();
    void RunEnabling();
    void RunDestruction();

    SceneObject* object = nullptr;  ///< Its owner, so it cannot dangle.
    bool isEnabled = true;
    bool isCreated = false;
    bool isLive = false;
    bool isStarted = false;
    bool isDestroyed = false;
    std::array<bool, StepCount> ignores{};
    std::array<bool, StepCount> isListed{};
};

/// The object at a path from the object of the component being read: "door", "../gold/glow", "." or "/from/the/root".
SceneObject& ResolvePath(const Fields& fields, const Json& path);

}  // namespace engine
