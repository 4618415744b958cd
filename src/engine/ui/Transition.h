#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Look.h"

namespace engine::ui {

class Panel;

/// An authored animation of a panel's parts. It moves only while the panel is on screen.
class Transition final : public Tracked {
public:
    Transition(std::string name, const Json& json, Panel& panel);

    const std::string name;

    /// From the start, also when it is playing.
    void Play();
    bool IsPlaying() const { return isPlaying; }

private:
    friend class Panel;

    struct Step {
        std::string path;
        Ref<Object> target;
        float at = 0;
        float time = 0;
        Ease ease = Ease::OutQuad;
        Look from, to;

        void Describe(Fields& fields);
    };

    void Advance(float seconds);

    std::vector<Step> steps;
    bool isLooping = false;
    bool isPlaying = false;
    float length = 0;
    float elapsed = 0;
};

}  // namespace engine::ui
