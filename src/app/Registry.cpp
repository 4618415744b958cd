#include "app/Registry.h"

#include "data/tags/Config.h"
#include "data/tags/DataComponent.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/ads/EditorAdManager.h"
#include "framework/ads/MediationManager.h"
#include "framework/tuning/DebugTool.h"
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
    Register<DebugTool, EditorAdManager, MediationManager>();

    // data
    Register<Config, DataComponent>();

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
