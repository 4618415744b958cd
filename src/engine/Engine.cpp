/*
 * Drives the engine frame by frame: input is read first, then the game advances, then the
 * interface and the picture follow, and destroyed objects go last. Lost focus or an ad card holds
 * the game part back while the rest of the frame goes on. Focus, pause and quit reach the
 * components through one shared notifier.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/input/DragRecogniser.h"
#include "engine/input/FingerDownDetector.h"
#include "engine/input/FingerUpDetector.h"
#include "engine/input/Input.h"
#include "engine/input/LongPressRecogniser.h"
#include "engine/input/PinchRecogniser.h"
#include "engine/input/TapRecogniser.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Steps.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Stage.h"

namespace engine::Engine {
namespace {

bool isFocused = true;
int targetFrameRate = 30;

template <class... Args>
void Notify(void (Component::*hook)(Args...), Args... args) {
    // Each component is checked right before its call, because the hook of an earlier one may have
    // ended it.
    for (Component* component : Scene::Root().GetAllInChildren<Component>())
        if (component && component->IsLive()) (component->*hook)(args...);
}

void RunPhysicsStep() {
    Physics::CatchUp();
    Steps::RunPhysicsStep();
    NavMesh::Update();
    NavAgent::SteerAll();
    Physics::Step();
}

void RunGame() {
    Gestures::Update();
    Steps::RunStarts();
    // Runs for as long as the clock has a step due, so one frame may hold several physics steps or
    // none.
    while (Clock::BeginPhysicsStep()) {
        RunPhysicsStep();
        Clock::EndPhysicsStep();
    }
    Steps::RunFrame();
    Tweens::Update();
    Routines::Update();
    Steps::RunLateFrame();
}

}  // namespace

void Start(const std::string& resourceFolder) {
    Resources::Open(resourceFolder);
    Renderer::SetOverlay(&ui::Stage::Draw);
    SetRefHolderTeller(&ComponentTypes::HolderOf);
    ComponentTypes::Register<BlobShadow, Camera, MeshRenderer, ParticleSystem, SkinnedMeshRenderer>();
    ComponentTypes::Register<BoxCollider, CapsuleCollider, MeshCollider, RigidBody, NavAgent, NavSurface>();
    ComponentTypes::Register<Animation, Animator, AudioSource>();
    ComponentTypes::Register<DragRecogniser, FingerDownDetector, FingerUpDetector, LongPressRecogniser, PinchRecogniser,
                             TapRecogniser>();
}

void RunFrame(double seconds, const Action& draw) {
    // Decided once per frame, so the end-of-frame routines run exactly when the game part did,
    // even if the card appears or closes in between.
    const bool isGameRunning = isFocused && !AdStandIn::IsCardShown();
    Clock::BeginFrame(seconds, isGameRunning);
    Input::BeginFrame();
    ui::Stage::ReadTouches();
    if (isGameRunning) RunGame();
    // Outside `isGameRunning`, since the card itself stops the game and still has to be updated.
    if (isFocused) AdStandIn::Update();
    if (isFocused) ui::Stage::Update();
    draw();
    if (isGameRunning) Routines::UpdateEndOfFrame();
    // After the picture and the last routines, and also in frames where the game stands still, so
    // pending destructions never wait for focus.
    Scene::RunDestructions();
}

void SetFocus(bool hasFocus) {
    // A repeated report of the same state must not notify the components twice.
    if (hasFocus == isFocused) return;
    isFocused = hasFocus;
    Notify(&Component::OnAppFocus, hasFocus);
    Audio::SetPaused(!hasFocus);
    if (hasFocus) return;
    Input::CancelAll();
    ui::Stage::ReadTouches();
    // Gestures otherwise update only while the game runs, which it no longer does without focus,
    // so the cancelled touches are passed on to them here at once.
    Gestures::Update();
}

void SetPaused(bool isPaused) { Notify(&Component::OnAppPause, isPaused); }

void Quit() { Notify(&Component::OnAppQuit); }

void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }
int TargetFrameRate() { return targetFrameRate; }

}  // namespace engine::Engine
