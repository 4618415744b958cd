/*
 * Resets poses and works out how long an object's particle systems play.
 */
#include "framework/core/TransformExtensionOrigin.h"

#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace TransformExtensionOrigin {

void ResetParent(Object& t, Object* parent, Vec3 pos) {
    if (parent) t.SetParent(parent);
    t.SetLocalPose({.position = pos});
}

float ParticleSystemLength(Object& t) {
    float longest = 0;
    for (const ParticleSystem* system : t.GetAllInChildren<ParticleSystem>()) {
        if (!system->IsEnabled() || !system->isEmissionEnabled) continue;
        if (system->loop) return -1;
        // Without a rate the duration does not count: delay 1, duration 5 and lifetime 2 give 1 +
        // 5 = 6 with a rate and 1 + 2 = 3 without.
        const float emitting = system->emissionRate > 0 ? system->duration : 0;
        longest = std::max(longest, system->startDelay + std::max(emitting, system->StartLifetime()));
    }
    return longest;
}

void resetGlobal(Object& t) {
    t.SetPosition(Zero);
    t.SetRotation(Unturned);
    t.SetLocalScale(One);
}

}  // namespace TransformExtensionOrigin
