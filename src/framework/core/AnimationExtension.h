#pragma once

#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Delegate.h"

/// Small operations on a clip player, which may be missing. Times are seconds.
namespace AnimationExtension {

/// Cross-fades to the clip unless it is playing already.
void PlayAnim(engine::Animation* anim, std::string_view name, float fade = 0.3f, bool isRewind = false,
              float speed = 1);

/// Also calls `onEnd`, `endFade` before the clip ends; a looping clip counts as `loopDelay` long when that is given.
/// Gives the id of that delayed call, or `Tweens::None`.
int PlayAnim(engine::Animation* anim, std::string_view name, engine::Action onEnd, float loopDelay = 0,
             float endFade = 0.3f, float fade = 0.3f, bool isRewind = false, float speed = 1);

/// An animator has the one layer 0; -1 means any.
void PlayAnim(engine::Animator* animator, std::string_view name, int layer = -1, float speed = 1,
              float normalizedTime = 0);

void SetMode(engine::Animation* anim, std::string_view name, engine::WrapMode mode = engine::WrapMode::Once);
/// 0 when there is no such clip.
float GetAnimlength(engine::Animation* anim, std::string_view name);
/// Holds the pose of one moment of a clip.
void SetNormalizedTime(engine::Animation* anim, std::string_view name, float normalizedTime = 0);
void SetCurAniSpeed(engine::Animation* anim, float speed);

}  // namespace AnimationExtension
