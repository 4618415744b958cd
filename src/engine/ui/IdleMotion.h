#pragma once

#include "engine/tween/Ease.h"
#include "engine/ui/Look.h"

namespace engine::ui {

/// An endless motion of one object between two looks.
struct IdleMotion {
    Look from, to;
    float time = 1;
    Ease ease = Ease::InOutSine;
    bool isYoyo = true;  ///< Goes back the way it came, instead of starting over.
    float elapsed = 0;

    void Describe(Fields& fields) {
        fields("from", from)("to", to)("time", time)("ease", ease)("yoyo", isYoyo)("phase", elapsed);
        fields.Check(time > 0 && elapsed >= 0, "the time must be above 0, and the phase not below");
    }

    void Advance(Object& object, float seconds) {
        elapsed = std::fmod(elapsed + seconds, isYoyo ? 2 * time : time);
        from.Toward(to, Eased(ease, 1 - std::abs(1 - elapsed / time))).ApplyTo(object);
    }
};

}  // namespace engine::ui
