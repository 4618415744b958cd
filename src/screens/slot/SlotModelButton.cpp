/*
 * Moves a button of the 3D scene between a raised and a pressed place, switches its colour with
 * it, and reports clicks to the slot window. OnCreate derives both places and both colours from
 * the object as it finds it, so the object must then be raised and unlit, and the other methods
 * rely on these values. A click does not move the button by itself; that is left to the callers of
 * On, Off and OnOff.
 */
#include "screens/slot/SlotModelButton.h"

#include "data/player/GameData.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"

using namespace engine;

namespace {

constexpr float PressDepth = 0.1f;
constexpr float LitBrightness = 1.3f;
constexpr float SwitchSeconds = 0.2f;
constexpr float TapSeconds = 0.15f;
constexpr float MouseReach = 1000;

}  // namespace

void SlotModelButton::OnCreate() {
    Pose pressed = Object().WorldPose();
    // The depth is measured in world space along the button's own down axis, then converted to the
    // parent's space, as the tween moves the local position.
    pressed.position -= pressed.rotation * Up * PressDepth;
    offLocalPos = Object().LocalPosition();
    onLocalPos = Object().Parent() ? Object().Parent()->WorldPose().ToLocal(pressed.position) : pressed.position;

    render = AnyRenderer::Of(Object());
    offColor = render.Look().color;
    onColor = offColor * LitBrightness;
}

void SlotModelButton::OnFrame() {
    UIManager& ui = UIManager::Singleton();
    const auto window = WinResConfig::SlotWindow.comName;
    // The ray is cast last, so only for a press while the window is open. The object's name tells
    // the window which button it was.
    if (Input::WasMousePressed(0) && ui.IsWindowOpen(window) && IsUnderMouse())
        ui.SendWindowMessage(window, SlotMessage::GreenCoin, Object().name);
}

bool SlotModelButton::IsUnderMouse() const {
    if (!Camera::Main()) return false;
    const Camera::Ray ray = Camera::Main()->ScreenPointToRay(Input::MousePosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction, MouseReach);
    // The collider has to sit on this very object; one on a child does not count.
    return hit && &hit->collider->Object() == &Object();
}

void SlotModelButton::On() { Move(true, SwitchSeconds); }
void SlotModelButton::Off() { Move(false, SwitchSeconds); }

void SlotModelButton::OnOff() {
    // The way back starts when the way in is done, so a tap takes 0.3 seconds in all.
    Move(true, TapSeconds).OnComplete({this, [this] { Move(false, TapSeconds); }});
}

Tween& SlotModelButton::Move(bool isOn, float seconds) {
    // The colour changes at once, while the move takes its time. Without a renderer the button
    // still moves.
    if (render) {
        Material look = render.Look();
        look.color = isOn ? onColor : offColor;
        Show(look);
    }
    return Tweens::MoveLocal(Object(), isOn ? onLocalPos : offLocalPos, seconds);
}

void SlotModelButton::SetFreeSpinCount(int count) {
    // A count of 3 uses texture 2. A count of 0 or less uses the one after the last count's, so a
    // full set has maxFreeSpinCount + 1 textures. A count above the maximum, or without a texture,
    // leaves the old one.
    const int index = count > 0 ? count - 1 : GameData::maxFreeSpinCount;
    if (!render || count > GameData::maxFreeSpinCount || index >= std::ssize(freeSpinCountTexs)) return;
    Material look = render.Look();
    look.texture = freeSpinCountTexs[index];
    Show(look);
}

// The renderer gets a new material, so others that share the former one keep their look.
void SlotModelButton::Show(const Material& look) { render.SetSharedMaterial(std::make_shared<const Material>(look)); }
