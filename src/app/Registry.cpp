/*
 * Hands the game's classes to two registers: scene components to `ComponentTypes`, windows to
 * `CSWindowRegister`. Only types are passed, neither objects nor name strings. `StartGame` calls
 * this after `Engine::Start` and before it loads the start scene's template, so the classes are
 * known by the time a template names them. A new class needs its header included above and an
 * entry in one of the calls below.
 */
#include "app/Registry.h"

#include "data/tags/Config.h"
#include "data/tags/DataComponent.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/ads/EditorAdManager.h"
#include "framework/ads/MediationManager.h"
#include "framework/resources/bundles/ShaderList.h"
#include "framework/tuning/DebugTool.h"
#include "framework/ui/CSWindowRegister.h"
#include "framework/ui/CommonWindow.h"
#include "framework/ui/UIEffectAutoDestory.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/BodyBullet.h"
#include "gameplay/actors/BuffConfig.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/EffectAutoDestory.h"
#include "gameplay/actors/EftAotoDestroy.h"
#include "gameplay/actors/EnemyBullet.h"
#include "gameplay/actors/FollowTarget.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/PlayerAddProp.h"
#include "gameplay/actors/PlayerConfig.h"
#include "gameplay/actors/RescueFollowTarget.h"
#include "gameplay/actors/RescueWiggle.h"
#include "gameplay/actors/RoleHangPos.h"
#include "gameplay/actors/SkillDataComp.h"
#include "gameplay/actors/SkillEftHideOnDisappear.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/actors/WeaponHangPos.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/camera/RoleFollowTarget.h"
#include "gameplay/camera/ShakeCamera.h"
#include "gameplay/camera/SkillShake.h"
#include "gameplay/dev/BodyMove.h"
#include "gameplay/dev/ClickToTest.h"
#include "gameplay/dev/TestAnim.h"
#include "gameplay/dev/TestEnergy.h"
#include "gameplay/dev/TestMove.h"
#include "gameplay/dev/TestPath.h"
#include "gameplay/dev/TestPlayer.h"
#include "gameplay/dev/TestRay.h"
#include "gameplay/dev/TestStart.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyConfig.h"
#include "gameplay/enemies/EnemyGeneratorTrigger.h"
#include "gameplay/enemies/Scanner.h"
#include "gameplay/flow/BridgeMono.h"
#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/Launch.h"
#include "gameplay/flow/Level.h"
#include "gameplay/flow/LevelGoldMono.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "gameplay/flow/StartDoorMono.h"
#include "gameplay/input/Click.h"
#include "gameplay/input/FingerCtr.h"
#include "gameplay/input/Joystick.h"
#include "gameplay/level/AlwaysUp.h"
#include "gameplay/level/BridgeAdornManager.h"
#include "gameplay/level/BridgeSetParent.h"
#include "gameplay/level/ChangeMatMono.h"
#include "gameplay/level/DeadTrigger.h"
#include "gameplay/level/DiciAnimMono.h"
#include "gameplay/level/FallEnemyGround.h"
#include "gameplay/level/HandleDeadUITrigger.h"
#include "gameplay/level/LavaChangeMat.h"
#include "gameplay/level/LoopRotate.h"
#include "gameplay/level/LoopRotateLocal.h"
#include "gameplay/level/MatScroller.h"
#include "gameplay/level/MoveBridgeMono.h"
#include "gameplay/level/NavMono.h"
#include "gameplay/level/NoGroundTag.h"
#include "gameplay/level/OnceFloorTrigger.h"
#include "gameplay/level/RotateBridge.h"
#include "gameplay/level/SafeAreaTrigger.h"
#include "gameplay/level/SpawnEffect.h"
#include "gameplay/level/TrapComp.h"
#include "gameplay/level/TrapFall.h"
#include "gameplay/level/TrapFallManager.h"
#include "gameplay/level/TrapNavRebuild.h"
#include "gameplay/level/TrapTrigger.h"
#include "gameplay/level/TriggerAgent.h"
#include "screens/main/MainWindow.h"
#include "screens/overlay/OverWindow.h"
#include "screens/overlay/SplashWindow.h"
#include "screens/result/GameEndWindow.h"
#include "screens/result/WeaponUnlockWindow.h"
#include "screens/settings/SelectModeWindow.h"
#include "screens/settings/SettingWindow.h"
#include "screens/shop/ModelCtr.h"
#include "screens/shop/SkinWindow.h"
#include "screens/slot/SlotModelButton.h"
#include "screens/slot/SlotWindow.h"
#include "screens/wheel/FruitWindow.h"

// Naming the classes as template arguments lets the compiler check the list: one that is renamed
// or removed stops this function from compiling instead of going missing at run time. The reverse
// is not checked, so a component that is written but not entered here compiles all the same. The
// groups follow the source folders, and the gameplay/dev classes are registered unconditionally,
// like the rest.
void RegisterGameTypes() {
    using engine::ComponentTypes::Register;

    // framework
    Register<DebugTool, EditorAdManager, MediationManager, ShaderList, UIEffectAutoDestory>();

    // data
    Register<Config, DataComponent>();

    // gameplay/flow
    Register<BridgeMono, EndDoorMono, Launch, Level, LevelGoldMono, LevelPassTrigger, StartDoorMono>();

    // gameplay/level
    Register<DeadTrigger, HandleDeadUITrigger, FallEnemyGround, NoGroundTag, SafeAreaTrigger, TriggerAgent>();
    // The level folder is spread over five calls. The template takes a varying number of types,
    // from two in the data group to nine in the dev group, so a new class can join an existing
    // call.
    Register<TrapTrigger, TrapComp, DiciAnimMono, OnceFloorTrigger, TrapFall, TrapFallManager>();
    Register<MoveBridgeMono, RotateBridge, BridgeSetParent, NavMono, TrapNavRebuild>();
    // `LoopRotate` and `LoopRotateLocal` are two classes with a header each, and each has its own
    // entry.
    Register<LoopRotate, LoopRotateLocal, MatScroller, AlwaysUp, SpawnEffect>();
    Register<BridgeAdornManager, ChangeMatMono, LavaChangeMat>();

    // gameplay/actors
    Register<Player, PlayerConfig, RoleHangPos, Weapon, WeaponHangPos>();
    Register<AttackBulletManager, BodyBullet, Bullet, EnemyBullet, SkillDataComp>();
    // The odd spellings are the classes' own identifiers, so correcting one here alone would not
    // compile. `EffectAutoDestory`, `EftAotoDestroy` and the framework's `UIEffectAutoDestory` are
    // three separate types.
    Register<AttackEffect, EffectAutoDestory, EftAotoDestroy, SkillEftHideOnDisappear>();
    // `FollowTarget`, `RescueFollowTarget` and the camera group's `RoleFollowTarget` are likewise
    // three classes that are easy to mix up.
    Register<BuffConfig, FollowTarget, PlayerAddProp, RescueFollowTarget, RescueWiggle>();

    // gameplay/enemies
    Register<Enemy, EnemyAI, EnemyConfig, EnemyGeneratorTrigger, EnemyNodeGenerator, Scanner>();

    // gameplay/camera
    Register<CameraCtr, RoleFollowTarget, ShakeCamera, SkillShake>();

    // gameplay/input
    Register<Click, FingerCtr, Joystick>();

    // gameplay/dev
    Register<BodyMove, ClickToTest, TestAnim, TestEnergy, TestMove, TestPath, TestPlayer, TestRay, TestStart>();

    // screens
    Register<ModelCtr, SlotModelButton>();

    // The window list: a class for each window of WinResConfig, or the start fails.
    CSWindowRegister::AddClasses<MainWindow, SkinWindow, FruitWindow, OverWindow, GameEndWindow, WeaponUnlockWindow>();
    // The window list goes on here: six classes above and five in this call, and the rule about
    // `WinResConfig` covers both. `CommonWindow` has its header in the framework folder, the other
    // ten in the screens folders. Being a class from screens does not make a class a window:
    // `ModelCtr` and `SlotModelButton` are registered as components.
    CSWindowRegister::AddClasses<SplashWindow, SelectModeWindow, SettingWindow, SlotWindow, CommonWindow>();
}
