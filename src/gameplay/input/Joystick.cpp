/*
 * Turns a drag into a thumb offset of limited length and lays out the base and thumb views to
 * match. UpdatePos is meant to be called while the drag lasts and StopDrag at its end, after which
 * OnFrame eases the thumb back to the middle. The offset is worked out even when there is no view
 * to show it.
 */
#include "gameplay/input/Joystick.h"

#include "engine/core/Clock.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Stage.h"
#include "screens/bindings/UIExport_JoystickByName.h"

using namespace engine;

namespace {

/// How much wider than the asked radius the base is drawn.
constexpr float BaseMargin = 50;
/// How far inside the base's rim the thumb's middle stops, in thumb widths.
constexpr float ThumbInset = 0.3f;

}  // namespace

void Joystick::Describe(Fields& fields) {
    fields("radius", radius)("uiRadius", uiRadius)("areaSize", areaSize)("isFixedPos", isFixedPos)("anchor", anchor);
    fields("dragSmoothSpeed", dragSmoothSpeed)("backSmoothSpeed", backSmoothSpeed);
}

// StopDrag adds this to the anchor's pixel position to find where the base rests.
void Joystick::OnStart() { orginPos = Vec2(Object().Position()); }

void Joystick::OnFrame() {
    if (!isDrag) MoveThumb({0, 0}, backSmoothSpeed);
}

void Joystick::SetUIJoystickView(const UIExport_JoystickByName* view) {
    baseView = view ? view->root.Get() : nullptr;
    thumbView = view ? view->centerImage.Get() : nullptr;
    if (baseView) baseView->SetSize(areaSize);
}

// For r = 100 the base radius is 150 and the thumb 75 wide, so radius = 62.5, uiRadius = 150 -
// 22.5 = 127.5 and areaSize = 300 by 300.
void Joystick::SetRadius(float r) {
    const float baseRadius = r + BaseMargin;
    const float thumbWidth = baseRadius / 2;
    radius = r - thumbWidth / 2;
    uiRadius = baseRadius - ThumbInset * thumbWidth;
    areaSize = Vec2(2 * baseRadius);
    if (baseView) baseView->SetSize(areaSize);
}

void Joystick::SetStartPos(Vec2 point) {
    if (!isFixedPos) PlaceBase(point);
}

void Joystick::UpdatePos(Vec2 start, Vec2 current) {
    isDrag = true;
    SetStartPos(start);
    const Vec2 offset = current - start;
    // Keeps the direction and caps the length: with uiRadius 127.5, a drag of (300, 400) is 500
    // long and becomes (76.5, 102).
    MoveThumb(Normalized(offset) * std::min(Length(offset), uiRadius), dragSmoothSpeed);
    curDelta = {thumb.x, 0, thumb.y};
}

void Joystick::StopDrag() {
    SetStartPos(anchor * Screen::Size() + orginPos);
    isDrag = false;
}

void Joystick::PlaceBase(Vec2 point) {
    if (!baseView || !baseView->Parent()) return;
    const ui::Root& root = ui::Root::Instance();
    // The view is placed by its corner, so half the area is taken off to put its middle on the
    // point.
    const Vec2 corner = root.GlobalToLocal(ui::Stage::FlipY(point)) - areaSize / 2.0f;
    baseView->SetPosition(root.LocalTo(*baseView->Parent(), corner));
}

void Joystick::MoveThumb(Vec2 target, float rate) {
    // Covers a share of the remaining way: at rate 30, a frame of 0.02 seconds covers 0.6 of it.
    thumb = Lerp(thumb, target, Clock::Delta() * rate);
    // The thumb counts y upward and the view downward, hence the minus. Half the difference in
    // size centres the thumb in the base.
    if (thumbView) thumbView->SetPosition(Vec2(thumb.x, -thumb.y) + (areaSize - thumbView->Size()) / 2.0f);
}
