/*
 * Turns the input's touches into fingers that last from frame to frame, and lets the live
 * recognisers read them. `Update` ages the known fingers before it lets new ones in, so a new
 * finger keeps `isNew` for its first reading.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/input/Input.h"
#include "engine/input/Recogniser.h"

namespace engine::Gestures {
namespace {

struct State {
    TouchFilter filter;
    std::vector<Finger> fingers;
    std::vector<Ref<Recogniser>> recognisers;
};

/// A touch that is missing, or has begun again, ended while the game stood still.
void Follow(Finger& finger) {
    const auto touches = Input::Touches();
    const auto touch = std::ranges::find(touches, finger.id, &Touch::finger);
    // A finger lost this way keeps its last position and is lifted. Its id is still known in this
    // frame, so the touch that began again is let in by the next update, if still down.
    const bool isLost = touch == touches.end() || touch->phase == TouchPhase::Began;
    finger.isNew = false;
    finger.isCancelled = isLost || touch->phase == TouchPhase::Cancelled;
    finger.isLifted = isLost || !touch->IsDown();
    finger.heldFor += Clock::RealDelta();
    if (!isLost) finger.position = touch->position;
}

void LetIn(State& state, const Touch& touch) {
    const bool isKnown = std::ranges::find(state.fingers, touch.finger, &Finger::id) != state.fingers.end();
    if (isKnown || !touch.IsDown()) return;
    // A refused touch is not remembered, so the filter is asked again in each update while it is
    // down.
    if (!state.filter || state.filter(touch.finger, touch.position))
        state.fingers.push_back({touch.finger, touch.position, touch.position});
}

}  // namespace

void SetGlobalFilter(TouchFilter filter) { Immortal<State>().filter = std::move(filter); }

void Enlist(Recogniser& recogniser) { Immortal<State>().recognisers.emplace_back(recogniser); }

void Update() {
    State& state = Immortal<State>();
    for (Finger& finger : state.fingers) Follow(finger);
    for (const Touch& touch : Input::Touches()) LetIn(state, touch);

    std::erase(state.recognisers, nullptr);
    for (std::size_t i = 0; i < state.recognisers.size(); ++i)  // A handler may add to the list.
        if (Recogniser* recogniser = state.recognisers[i]; recogniser && recogniser->IsLive())
            recogniser->Read(state.fingers);
    // Only after the reading, so that recognisers see the lift once.
    std::erase_if(state.fingers, std::mem_fn(&Finger::isLifted));
}

}  // namespace engine::Gestures
