#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/Animation.h"

namespace engine {

/// A state machine over the `Animation` on its object: each state plays a clip, and may lead on to another state.
class Animator final : public Component {
public:
    float speed = 1;

    void Describe(Fields& fields) override;

    /// Enters a state at once. False, and nothing changes, when there is no such state.
    bool Play(std::string_view state, float normalizedTime = 0);
    const std::string& CurrentState() const { return current; }

private:
    struct State {
        std::string clip;
        std::string next;  ///< Entered when the clip has played through; empty to stay.
        float fade = 0;    ///< Seconds, on the way to `next`.

        void Describe(Fields& fields) { fields.Required("clip", clip)("next", next)("fade", fade); }
    };

    void OnStart() override;
    void OnFrame() override;

    bool Enter(std::string_view state, float fade);

    std::map<std::string, State, std::less<>> states;
    std::string start;
    std::string current;
    Ref<AnimationState> clip;
};

}  // namespace engine
