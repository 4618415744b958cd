#include "app/Registry.h"

#include "engine/scene/ComponentTypes.h"

void RegisterGameTypes() {
    using engine::ComponentTypes::Register;

    // framework

    // data

    // gameplay/flow

    // gameplay/level

    // gameplay/actors

    // gameplay/enemies

    // gameplay/camera

    // gameplay/input

    // gameplay/dev

    // screens
    Register<>();
}
