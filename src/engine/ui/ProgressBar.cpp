/*
 * Turns a value and a maximum into the share that fills the bar and the percentage in the title,
 * worked out again after each setter call and once the panel is built.
 */
#include "engine/ui/ProgressBar.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

void ProgressBar::SetValue(float newValue) {
    value = newValue;
    Show();
}

void ProgressBar::SetMax(float newMax) {
    max = newMax;
    Show();
}

void ProgressBar::Show() {
    // With a max of zero or less nothing is divided: 0 of 0 counts as full, -1 of 0 as empty.
    const float share = max > 0 ? Clamp01(value / max) : value >= max ? 1 : 0;
    if (Picture* bar = Child<Picture>("bar")) bar->SetFillAmount(share);
    if (Label* title = Child<Label>("title")) title->SetText(fmt::format("{:.0f}%", share * 100));
}

}  // namespace engine::ui
