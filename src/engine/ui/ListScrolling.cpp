#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/ui/List.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr float DragThreshold = 16;  ///< How far a finger may slip and still click.
constexpr float Friction = 5;        ///< The speed falls to 1/e in 1/Friction seconds.
constexpr float RestingSpeed = 10;

}  // namespace

float List::MaxScroll() const {
    const int lines = (ItemCount() + columns - 1) / columns;
    return std::max(static_cast<float>(lines) * LineStep() - LineGap() - Size()[Axis()], 0.0f);
}

void List::SetScrollPosition(float position) {
    if (std::isfinite(position)) Arrange(position < std::exchange(scroll, position));
}

void List::ScrollToView(int index) {
    const float start = static_cast<float>(index / columns) * LineStep();
    speed = 0;
    SetScrollPosition(isLooping ? start : Clamp(scroll, start + rowSize[Axis()] - Size()[Axis()], start));
}

void List::Advance(float seconds) {
    Panel::Advance(seconds);
    if (speed == 0) return;
    if (!isHeld) ScrollBy(speed * seconds);
    speed = std::abs(speed) < RestingSpeed ? 0 : speed * std::exp(-Friction * seconds);
}

void List::BeginDrag(const Event&) {
    isHeld = true;
    speed = 0;
    dragDistance = 0;
}

void List::Drag(const Event& event) {
    if (!scrollsByFinger || (!isLooping && MaxScroll() == 0)) return;
    const float move = (GlobalToLocal(event.position) - GlobalToLocal(event.position - event.delta))[Axis()];
    if (std::abs(dragDistance) < DragThreshold) dragDistance += move;
    if (std::abs(dragDistance) < DragThreshold) return;

    Stage::CancelClick(event.finger);
    ScrollBy(-move);
    if (Clock::RealDelta() > 0) speed = Lerp(speed, -move / Clock::RealDelta(), 0.5f);
}

void List::EndDrag(const Event&) { isHeld = false; }

void List::SelectClicked(const Event& event) {
    for (int i = 0; i < ChildCount() && i < std::ssize(places); ++i) {
        if (!ChildAt(i).Contains(ChildAt(i).GlobalToLocal(event.position))) continue;
        selectedIndex = ItemAt(places[i]);
        return onClickItem(event);
    }
}

}  // namespace engine::ui
