/*
 * Puts a panel on the overlay, fills its bar as time is advanced, and disposes of it with the
 * card.
 */
#include "engine/sdk/AdCard.h"

#include "engine/ui/Packages.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

constexpr float VideoSeconds = 3;

}  // namespace

AdCard::AdCard(Kind kind)
    : kind(kind), panel(ui::Packages::TryCreate("AdStandIn", kind == Kind::Video ? "Video" : "Interstitial")) {
    // Without a panel `IsOver` is true at once, and a video was not watched.
    if (!panel) return;
    panel->FillParent();
    ui::Stage::Overlay().AddChild(*panel);
    if (ui::Object* button = panel->Child("closeBtn")) button->SetOnClick({panel.Get(), &ui::Panel::Dispose});
}

AdCard::~AdCard() {
    if (panel) panel->Dispose();
}

void AdCard::Advance(float seconds) {
    if (!panel) return;
    age += seconds;
    // An age of 1.5 out of 3 seconds fills half the bar.
    if (auto* bar = panel->Child<ui::Picture>("bar")) bar->SetFillAmount(age / VideoSeconds);
}

bool AdCard::IsWatched() const { return kind == Kind::Video && age >= VideoSeconds; }

}  // namespace engine
