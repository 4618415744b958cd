#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct UIExport_JoystickByName;

/// The virtual stick: turns a drag into a thumb offset, and shows it in a view of the main screen.
/// Points are screen pixels, y up.
class Joystick final : public engine::Component {
public:
    float radius = 100;       ///< The offset from which a drag counts in full.
    engine::Vec3 curDelta{};  ///< The thumb's offset: screen x in x, screen y in z.

    void Describe(engine::Fields& fields) override;

    /// The view is copied; it may be none.
    void SetUIJoystickView(const UIExport_JoystickByName* view);
    void SetRadius(float r);

    void SetStartPos(engine::Vec2 point);
    void UpdatePos(engine::Vec2 start, engine::Vec2 current);
    void StopDrag();
};
