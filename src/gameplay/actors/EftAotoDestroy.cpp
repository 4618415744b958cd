/*
 * Looks at the first particle system among the object's children every few frames, and removes the
 * object once it has stopped.
 */
#include "gameplay/actors/EftAotoDestroy.h"

#include "engine/render/ParticleSystem.h"
#include "framework/resources/ResHelper.h"

void EftAotoDestroy::OnStart() { particle = Object().GetInChildren<engine::ParticleSystem>(); }

void EftAotoDestroy::OnFrame() {
    // With an interval of 1 the count runs 0, -1 (look, back to 1), 0, -1, so every second frame
    // looks.
    if (--curFrameCount >= 0) return;
    curFrameCount = checkFrameInterval;
    if (particle && !particle->IsPlaying()) ResHelper::DestroySceneObjectNoRef(&Object(), isCache);
}
