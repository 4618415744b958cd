#pragma once

#include <array>

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"

/// What the motions of `TweenExt` have in common.
namespace Flight {

/// The point at `t` of the curve with these control points.
template <class Point, std::size_t Count>
Point Bezier(std::array<Point, Count> points, float t) {
    for (std::size_t count = Count - 1; count > 0; --count)
        for (std::size_t i = 0; i < count; ++i) points[i] += (points[i + 1] - points[i]) * t;
    return points[0];
}

/// Puts a flying object at a point of its way.
struct PlaceAt {
    template <class Target, class Point>
    void operator()(Target& target, Point point) const {
        target.SetPosition(point);
    }
};

/// Moves `target` along the curve of these control points, bound to it; `place` puts it at each point of the way.
template <class Target, class Point, std::size_t Count, class Place = PlaceAt>
int FlyAlong(Target& target, const std::array<Point, Count>& curve, float seconds, engine::Ease ease,
             engine::Action onCmp, Place place = {}) {
    const auto fly = [flyer = engine::Ref(target), curve, place](float t) { place(*flyer, Bezier(curve, t)); };
    return engine::Tweens::Value(0, 1, seconds, {&target, fly})
        .WithEase(ease)
        .BindTo(&target)
        .OnComplete(std::move(onCmp))
        .Id();
}

/// Seconds; even the shortest flight can be seen.
inline float Duration(float distance, float speed) { return std::fmax(0.1f, distance / speed); }

/// Calls `step` with the target and the frame's time step, in every frame for `seconds`.
template <class Target, class Step>
engine::Tween& EveryFrame(Target& target, float seconds, Step step) {
    auto update = [ref = engine::Ref(target), step](float) mutable { step(*ref, engine::Clock::Delta()); };
    return engine::Tweens::Value(0, 1, seconds, {&target, update}).BindTo(&target);
}

/// The same until it is cancelled.
template <class Target, class Step>
int Endlessly(Target& target, Step step) {
    return EveryFrame(target, 1, step).Repeat(engine::Tween::Endless).Id();
}

}  // namespace Flight
