/*
 * Turns each frame's touches into begin, move, end and click events that climb the UI tree from
 * the object touched. A finger that goes down on something responsive, or on nothing, is kept as a
 * `Press`, and its moves and release go to that first target wherever the finger is by then.
 * `ReadTouches` settles the touch target before it dispatches anything, so handlers that change
 * the UI do not alter what this frame reports. The focus, in contrast, changes with each touch
 * that goes down.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Immortal.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

/// A finger that is down.
struct Press {
    int finger;
    Ref<Object> target;  ///< The surface where it hit nothing.
    // False from the start where the finger hit nothing, and after `CancelClick`. It never turns
    // true again.
    bool canClick;
};

struct State {
    std::vector<Press> presses;
    Ref<Object> touchTarget;
    bool isTouchOnUI = false;
    Ref<Object> focus;
    Asset<AudioClip> clickSound;
};

State& Now() { return Immortal<State>(); }

// One disabled ancestor is enough to make the whole branch below it unresponsive.
bool IsResponsive(const Object& object) {
    return object.IsEnabled() && (!object.Parent() || IsResponsive(*object.Parent()));
}

/// To the target and then its ancestors, as far as the handlers leave them alive.
void Bubble(Handlers Object::*handlers, const Event& event) {
    for (Ref<Object> next = event.target; Object* object = next;) {
        // The parent is read before the handlers run, since they may remove or destroy this
        // object.
        next = object->Parent();
        (object->*handlers)(event);
    }
}

void Begin(Event event) {
    Object* hit = Stage::HitTest(event.position);
    // The focus moves even when the object hit is disabled, and a touch on nothing clears it.
    Now().focus = hit;
    if (hit && !IsResponsive(*hit)) return;
    event.target = hit ? hit : &Stage::Surface();
    // Recorded before the handlers run, so that a `CancelClick` from within `onTouchBegin` finds
    // the press.
    Now().presses.push_back({event.finger, event.target, hit != nullptr});
    Bubble(&Object::onTouchBegin, event);
}

void End(const Event& event, bool canClick) {
    const Object* hit = Stage::HitTest(event.position);
    // Decided before the `onTouchEnd` handlers, which may move or disable things. The release has
    // to land on the target or inside it: pressing a button and letting go on its label clicks,
    // letting go beside it does not.
    const bool isClick = canClick && hit && event.target && hit->IsWithin(*event.target) && IsResponsive(*hit);
    Bubble(&Object::onTouchEnd, event);
    if (!isClick) return;
    if (dynamic_cast<Button*>(event.target.Get()) && Now().clickSound) Audio::Play(Now().clickSound);
    Bubble(&Object::onClick, event);
}

void Dispatch(const Touch& touch) {
    Event event{nullptr, touch.finger, Stage::FlipY(touch.position), {touch.delta.x, -touch.delta.y}};
    if (touch.phase == TouchPhase::Began) return Begin(event);

    const auto press = std::ranges::find(Now().presses, touch.finger, &Press::finger);
    // A finger that went down on a disabled object has no press, so the rest of its touch is
    // dropped here.
    if (press == Now().presses.end()) return;
    event.target = press->target;
    if (touch.phase == TouchPhase::Moved) Bubble(&Object::onTouchMove, event);
    if (touch.IsDown()) return;

    // A touch that goes up in any phase other than `Ended` still gets its `onTouchEnd`, but no
    // click.
    const bool canClick = press->canClick && touch.phase == TouchPhase::Ended;
    // Erased before the handlers run, so that `IsPressed` no longer counts this finger when they
    // ask.
    Now().presses.erase(press);
    End(event, canClick);
}

/// The finger that "the touch" means: the latest to go down or up in this frame, or else the oldest.
const Touch* LeadingTouch() {
    const Touch* leading = nullptr;
    for (const Touch& touch : Input::Touches())
        if (!leading || touch.phase == TouchPhase::Began || !touch.IsDown()) leading = &touch;
    return leading;
}

}  // namespace

void Stage::ReadTouches() {
    const Touch* leading = LeadingTouch();
    Now().touchTarget = leading ? HitTest(FlipY(leading->position)) : nullptr;
    Now().isTouchOnUI = Now().touchTarget != nullptr;
    for (const Touch& touch : Input::Touches()) Dispatch(touch);
}

bool Stage::CanReach(const Object& object) {
    const Object* hit = object.IsOnScreen() ? HitTest(object.GlobalCenter()) : nullptr;
    if (!hit || !IsResponsive(*hit)) return false;
    // A button or list that is hit in place of its own part still counts: for a label on a button
    // the hit may be the button, and the label is reachable all the same.
    const bool actsForItsParts = dynamic_cast<const Button*>(hit) || dynamic_cast<const List*>(hit);
    return hit->IsWithin(object) || (actsForItsParts && object.IsWithin(*hit));
}

Object* Stage::TouchTarget() { return Now().touchTarget; }
bool Stage::IsTouchOnUI() { return Now().isTouchOnUI; }
Object* Stage::Focus() { return Now().focus; }

bool Stage::IsPressed(const Object& object) {
    return std::ranges::any_of(Now().presses, [&](const Press& press) {
        return press.canClick && press.target && press.target->IsWithin(object);
    });
}

void Stage::CancelClick(int finger) {
    for (Press& press : Now().presses)
        if (press.finger == finger) press.canClick = false;
}

void Stage::SetClickSound(std::shared_ptr<const AudioClip> sound) { Now().clickSound = std::move(sound); }

}  // namespace engine::ui
