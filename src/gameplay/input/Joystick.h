#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct UIExport_JoystickByName;

namespace engine::ui {
class Object;
}

/// The virtual stick: turns a drag into a thumb offset, and shows it in a view of the main screen.
/// Points are screen pixels, y up.
class Joystick final : public engine::Component {
public:
    float radius = 100;       ///< The offset from which a drag counts in full.
    engine::Vec3 curDelta{};  ///< The thumb's offset: screen x in x, screen y in z.

    void Describe(engine::Fields& fields) override;

    /// The view may be none. Only its parts are kept.
    void SetUIJoystickView(const UIExport_JoystickByName* view);
    void SetRadius(float r);

    void SetStartPos(engine::Vec2 point);
    void UpdatePos(engine::Vec2 start, engine::Vec2 current);
    void StopDrag();

private:
    void OnStart() override;
    void OnFrame() override;

    void PlaceBase(engine::Vec2 point);
    void MoveThumb(engine::Vec2 target, float rate);

    float uiRadius = 110;        ///< The thumb's travel.
    float dragSmoothSpeed = 30;  ///< Per second, as is the next.
    float backSmoothSpeed = 30;
    bool isFixedPos = false;
    engine::Vec2 anchor{};  ///< The point of the screen, as fractions of its size, that `orginPos` counts from.
    engine::Vec2 orginPos{};
    engine::Vec2 areaSize{220, 220};
    engine::Vec2 thumb{};  ///< From the middle of the base.
    bool isDrag = false;

    engine::Ref<engine::ui::Object> baseView;
    engine::Ref<engine::ui::Object> thumbView;
};
