#pragma once

#include <span>

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {

class Recogniser;

enum class GesturePhase { None, Started, Updated, Ended };

/// Positions here and below are screen pixels, y up.
struct DragGesture {
    GesturePhase phase = GesturePhase::None;
    int finger = 0;
    Vec2 startPosition{};
    Vec2 position{};
    Vec2 deltaMove{};  ///< Since the last report.
};

struct PinchGesture {
    GesturePhase phase = GesturePhase::None;
    float gap = 0;    ///< Between the two fingers.
    float delta = 0;  ///< Growth of the gap since the last report.
};

struct TapGesture {
    Vec2 position{};
    int taps = 1;  ///< How many have come in quick succession.
};

struct LongPressGesture {
    Vec2 position{};
};

/// A finger has gone down, or up.
struct FingerEvent {
    int finger = 0;
    Vec2 position{};
};

/// A touch that the global filter has let in, as the recognisers see it.
struct Finger {
    int id = 0;
    Vec2 startPosition{};
    Vec2 position{};
    float heldFor = 0;  ///< Seconds.
    bool isNew = true;
    bool isLifted = false;
    bool isCancelled = false;  ///< Lifted by the system, not by the player.
    bool isClaimed = false;    ///< An exclusive recogniser has made a gesture of it.

    float Travel() const { return Distance(startPosition, position); }
};

/// Hands the touches to the live recognisers, once a frame.
namespace Gestures {

using TouchFilter = Delegate<bool(int finger, Vec2 position)>;

/// Replaces the one global filter. A touch is ignored for as long as the filter refuses it; once let in, it is
/// followed to its end.
void SetGlobalFilter(TouchFilter filter);

/// Of a phone's screen that is 540 pixels wide.
inline constexpr float PixelsPerCentimetre = 80;
constexpr Vec2 ToCentimetres(Vec2 pixels) { return {pixels.x / PixelsPerCentimetre, pixels.y / PixelsPerCentimetre}; }

// The engine's side.
void Enlist(Recogniser& recogniser);
void Update();

}  // namespace Gestures
}  // namespace engine
