/*
 * Schedules a rebuild of the navigation surface on each enabling and disabling of the object, with
 * a short delay so that the build comes after the change.
 */
#include "gameplay/level/TrapNavRebuild.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float SecondsAfterEnable = 0.1f;
constexpr float SecondsAfterDisable = 0.2f;

}  // namespace

void TrapNavRebuild::RebuildSurface() {
    if (surface) surface->Build();
    Log::Error("RebuildSurface");
}

// Neither call cancels an earlier one, so quick switching can build the surface more than once.
void TrapNavRebuild::OnEnable() { Tweens::DelayedCall(SecondsAfterEnable, {this, &TrapNavRebuild::RebuildSurface}); }
void TrapNavRebuild::OnDisable() { Tweens::DelayedCall(SecondsAfterDisable, {this, &TrapNavRebuild::RebuildSurface}); }
