/*
 * Keeps a list of the cameras created, picks one by priority when asked, and converts between
 * world and screen points. Both conversions scale by `HalfView`, so they agree with each other and
 * follow the screen's present size.
 */
#include "engine/render/Camera.h"

#include <functional>

#include "engine/core/Immortal.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float AuthoredAspect = 9.0f / 16;

struct Cameras : std::vector<Ref<Camera>> {};

// A later camera replaces the one found so far only if `comesBefore` holds. On equal priorities
// `less` therefore keeps the earliest created and `greater_equal` takes the latest: of 0, 5, 5,
// `Main` is the first and `Front` the third.
template <class Order>
Camera* FirstBy(Order comesBefore) {
    Camera* first = nullptr;
    for (Camera* camera : Immortal<Cameras>())
        if (camera && camera->IsLive() && (!first || comesBefore(camera->priority, first->priority))) first = camera;
    return first;
}

}  // namespace

Camera* Camera::Main() { return FirstBy(std::less()); }
Camera* Camera::Front() { return FirstBy(std::greater_equal()); }

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView)("nearPlane", nearPlane)("farPlane", farPlane);
    fields("background", background)("priority", priority)("isOutdoors", isOutdoors);
    fields.Check(fieldOfView > 0 && fieldOfView < 180, "fieldOfView lies between 0 and 180");
    fields.Check(nearPlane > 0 && farPlane > nearPlane, "nearPlane lies between 0 and farPlane");
}

void Camera::OnCreate() {
    // Entries that have become null are dropped whenever a camera is created; until then `FirstBy`
    // skips them.
    std::erase(Immortal<Cameras>(), nullptr);
    Immortal<Cameras>().emplace_back(this);
}

Vec2 Camera::HalfView() const {
    const float aspect = Screen::Width() / Screen::Height();
    // At 9:18 the factor is 0.5625 / 0.5 = 1.125, which keeps the half width at tan × 0.5625. On a
    // wider screen it is 1, so the height stays and the width grows.
    const float halfHeight = std::tan(Radians(fieldOfView / 2)) * std::max(1.0f, AuthoredAspect / aspect);
    return {halfHeight * aspect, halfHeight};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = Inverse(Object().Rotation()) * (world - Object().Position());
    // A point level with the camera has no projection and lands on the centre, which avoids
    // dividing by almost zero. Behind the camera z is negative and mirrors x and y, so callers
    // need to look at its sign.
    const Vec2 fromCentre = std::abs(seen.z) > 1e-5f ? Vec2(seen) / (HalfView() * seen.z) : Vec2(0);
    return {(fromCentre + 1.0f) / 2.0f * Screen::Size(), seen.z};
}

Camera::Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec2 fromCentre = screenPoint / Screen::Size() * 2.0f - 1.0f;
    return {Object().Position(), Object().Rotation() * Normalized(Vec3(fromCentre * HalfView(), 1))};
}

}  // namespace engine
