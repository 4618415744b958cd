#pragma once

#include <memory>
#include <string>

#include "engine/ui/Root.h"

namespace engine {
struct AudioClip;
class Canvas;
}  // namespace engine

namespace engine::ui {

/// Where the UI meets the screen and the fingers. Only `Draw` needs a graphics driver.
class Stage {
public:
    /// The parent of the root and the overlay. Its handlers hear every touch, also those that hit nothing.
    static Panel& Surface();
    /// Like the root and above it, for what is not the game's own. It takes touches whatever the root does, and also
    /// while the game stands still, when tweens do not run.
    static Panel& Overlay();

    /// The global point of a screen point (y up), and the other way round.
    static Vec2 FlipY(Vec2 point);

    /// What a finger at this global point would touch; nothing where it would reach the scene.
    static Object* HitTest(Vec2 point);
    /// A finger on the centre of `object` would be heard by it.
    static bool CanReach(const Object& object);

    /// What lay under a finger as this frame began. A finger that lifts in this frame counts.
    static Object* TouchTarget();
    static bool IsTouchOnUI();
    /// A finger that went down on `object` or its children is still down, and may yet click.
    static bool IsPressed(const Object& object);
    /// The last object touched.
    static Object* Focus();
    /// The finger's release will not be a click.
    static void CancelClick(int finger);

    /// Played when a button is clicked; nothing for silence.
    static void SetClickSound(std::shared_ptr<const AudioClip> sound);

    // The frame loop's side.
    /// Hands out this frame's touches.
    static void ReadTouches();
    /// Moves transitions, frame animations and lists on.
    static void Update();
    static void Draw(Canvas& canvas);
};

}  // namespace engine::ui
