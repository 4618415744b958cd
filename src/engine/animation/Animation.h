#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/resources/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays named clips that move its object's descendants about their authored poses, one clip at a time.
/// A clip may be started while the object is inactive; it only advances while the component is live.
class Animation final : public Component {
public:
    /// Restarts the default clip, when there is one, whenever the component becomes live.
    bool playAutomatically = true;

    void Describe(Fields& fields) override;

    /// Nothing when there is no such clip.
    AnimationState* State(std::string_view name) const;
    /// In the order the clips were written.
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return states; }
    /// The clip that is playing, if any. One that is being faded from no longer counts.
    AnimationState* Playing() const { return playing; }
    bool IsPlaying() const { return playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return playing && playing->Name() == name; }

    /// Plays the default clip.
    bool Play() { return Play(defaultClip); }
    /// From its beginning, unless it is playing already. False, and nothing changes, when there is no such clip.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    /// As `Play`, easing out of the pose that is shown over `seconds`.
    bool CrossFade(std::string_view name, float seconds);
    /// The pose stays as it is.
    void Stop();
    void Rewind();
    /// Poses the parts at the playing clip's time, without waiting for the frame.
    void Sample();

private:
    /// A channel of the clip set, joined to a part of this figure.
    struct Binding {
        Ref<SceneObject> part;
        ClipSet::Property property;
        Pose rest;
        Vec3 shown;
        Vec3 wanted;
        Vec3 fadeOffset;  ///< How far the shown value was from the clip's when the fade began.
    };

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override { isShown = false; }

    void Bind(const Fields& fields);
    void Evaluate();
    void Apply();

    Asset<ClipSet> clips;
    std::string defaultClip;
    bool isOffbeat = false;
    std::vector<std::unique_ptr<AnimationState>> states;
    std::vector<Binding> bindings;
    Ref<AnimationState> playing;
    float fadeLength = 0;
    float fadeLeft = 0;
    bool isShown = false;  ///< A frame has passed since it became live, so there is a pose to fade from.
};

}  // namespace engine
