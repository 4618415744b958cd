#pragma once

#include "engine/input/Gestures.h"
#include "gameplay/dev/BodyMove.h"

class Joystick;

/// For developer scenes: a `BodyMove` steered by the joystick.
class TestPlayer final : public BodyMove {
public:
    engine::Ref<Joystick> joy;  ///< The scene's first, when none is set.

    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnDrag(const engine::DragGesture& gesture);
};
