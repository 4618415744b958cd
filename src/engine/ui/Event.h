#pragma once

#include "engine/core/Math.h"
#include "engine/core/Multicast.h"

namespace engine::ui {

class Object;

/// What a touch or click handler is told. It reaches the touched object first, then each of its ancestors.
struct Event {
    Ref<Object> target;  ///< What the finger went down on.
    int finger = 0;
    Vec2 position{};  ///< A global point.
    Vec2 delta{};     ///< Since the last frame, in pixels.
};

using Handlers = Multicast<void(const Event&)>;

/// Lets an action that has no use for the event be a handler.
inline Handlers::Handler IgnoringEvent(Action action) {
    return {action.GetOwner(), [action](const Event&) { action(); }};
}

}  // namespace engine::ui
