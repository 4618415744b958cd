#include "engine/scene/Scene.h"
#include "gameplay/actors/Player.h"
#include "gameplay/input/Joystick.h"
#include "screens/bindings/UIExport_JoystickByName.h"

using namespace engine;

namespace {

/// The main screen is built before the player, so its view of the joystick waits here.
std::optional<UIExport_JoystickByName> uiJoystick;

}  // namespace

void Player::SetUIJoyStick(const UIExport_JoystickByName& view) {
    uiJoystick = view;
    if (instance && instance->joy) instance->joy->SetUIJoystickView(&view);
}

void Player::InitJoystick() {
    if (!joy) joy = Scene::Find<Joystick>();
    if (!joy) return;
    joy->Object().SetActive(true);
    joy->SetRadius(static_cast<float>(radius));
    joy->SetUIJoystickView(uiJoystick ? &*uiJoystick : nullptr);
}
