/*
 * Counts presses that hit this object and, after a fixed wait, logs them as a single or double
 * click.
 */
#include "gameplay/input/Click.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/RoutineManager.h"

using namespace engine;

namespace {

constexpr float DoubleClickTime = 0.3f;
constexpr float Reach = 1000;

}  // namespace

void Click::monitor() {
    if (!Input::WasMousePressed(0)) return;
    if (const Camera* camera = Camera::Main()) ray = camera->ScreenPointToRay(Input::MousePosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, Reach);
    // A collider on a child or in front doesn't count.
    if (!hit || &hit->collider->Object() != &Object()) return;
    // Later clicks don't prolong the wait.
    if (++clicks == 1) RoutineManager::Singleton().DelayedCall(DoubleClickTime, {this, &Click::Timer});
}

void Click::Timer() {
    // Resets the count, so the next click starts a new timer. Two clicks are a double, three a
    // single.
    if (std::exchange(clicks, 0) % 2 == 0)
        OnDblclick();
    else
        OnClick();
}

void Click::OnClick() const { Log::Info("{}单击事件被触发", Object().name); }

void Click::OnDblclick() const { Log::Info("{}双击事件被触发", Object().name); }
