/*
 * Stores the callbacks and turns on the collider's stay reports when there is a stay callback to
 * receive them.
 */
#include "gameplay/level/TriggerAgent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void TriggerAgent::Init(Callback enter, Callback stay, Callback exit) {
    onEnter = std::move(enter);
    OnStay = std::move(stay);
    OnExit = std::move(exit);
    if (Collider* collider = Object().Get<Collider>(); collider && OnStay) collider->reportsStay = true;
}
