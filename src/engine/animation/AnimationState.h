#pragma once

#include "engine/animation/ClipSet.h"
#include "engine/core/Ref.h"

namespace engine {

/// How far, how fast and in what way one `Animation` plays one of its clips.
class AnimationState final : public Tracked {
public:
    explicit AnimationState(const AnimationClip& clip) : wrapMode(clip.wrap), clip(clip) {}

    float time = 0;  ///< Seconds into the clip; it keeps growing while the clip repeats.
    float speed = 1;
    WrapMode wrapMode;

    const AnimationClip& Clip() const { return clip; }
    const std::string& Name() const { return clip.name; }
    float Length() const { return clip.length; }
    float NormalizedTime() const { return time / clip.length; }
    void SetNormalizedTime(float fraction) { time = fraction * clip.length; }

private:
    const AnimationClip& clip;  ///< Kept alive by the owning `Animation`.
};

}  // namespace engine
