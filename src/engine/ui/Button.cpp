/*
 * A panel that takes touches and is drawn with a darker pen while pressed. Its title and icon are
 * looked up by child name at each call, so without those children the setters do nothing.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Label.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Pen.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

constexpr Color PressedShade{0.86f, 0.86f, 0.9f};

}  // namespace

Button::Button() : selection(AddController("selected", {"no", "yes"})) { isSolid = true; }

std::string Button::Title() const {
    const Label* label = Child<Label>("title");
    return label ? label->Text() : "";
}

void Button::SetTitle(std::string_view title) {
    if (Label* label = Child<Label>("title")) label->SetText(title);
}

void Button::SetIcon(std::string_view url) {
    if (Loader* icon = Child<Loader>("icon")) icon->SetUrl(url);
}

void Button::Draw(const Pen& pen) {
    Pen shaded = pen;
    // Multiplies the shade that came in: 0.5 red becomes 0.43.
    if (Stage::IsPressed(*this)) shaded.shade = pen.shade * PressedShade;
    Panel::Draw(shaded);
}

}  // namespace engine::ui
