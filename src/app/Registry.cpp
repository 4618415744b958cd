#include "app/Registry.h"

#include "engine/scene/ComponentTypes.h"
#include "gameplay/dev/BodyMove.h"
#include "gameplay/dev/ClickToTest.h"
#include "gameplay/dev/TestAnim.h"
#include "gameplay/dev/TestEnergy.h"
#include "gameplay/dev/TestMove.h"
#include "gameplay/dev/TestPath.h"
#include "gameplay/dev/TestPlayer.h"
#include "gameplay/dev/TestRay.h"
#include "gameplay/dev/TestStart.h"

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
    Register<BodyMove, ClickToTest, TestAnim, TestEnergy, TestMove, TestPath, TestPlayer, TestRay, TestStart>();

    // screens
    Register<>();
}
