/*
 * Starts a tween from 0 to 1 when the component starts, and writes the curve's value at each
 * fraction into the "_cutoff" number of the renderer.
 */
#include "gameplay/level/SpawnEffect.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void SpawnEffect::Describe(Fields& fields) { fields("spawnEffectTime", spawnEffectTime)("fadeIn", fadeIn); }

void SpawnEffect::OnStart() {
    // Fetched before the tween begins, because `Show` does nothing without it.
    _renderer = Object().Get<MeshRenderer>();
    PlayDissolve();
}

void SpawnEffect::PlayDissolve() { Tweens::Value(0, 1, spawnEffectTime, {this, &SpawnEffect::Show}); }

void SpawnEffect::Show(float fraction) {
    if (_renderer) _renderer->SetFloat("_cutoff", fadeIn.Evaluate(fraction));
}
