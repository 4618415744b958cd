/*
 * Switches objects between the looks and visibility that belong to the pages of one choice.
 * ShowOnly and Restyle register an object with a value for each page and bring it in line with the
 * current page. SetSelectedIndex then adjusts the hiding counts and hands each styling to Apply,
 * which jumps or glides to the new look.
 */
#include "engine/ui/Controller.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ui/Object.h"

namespace engine::ui {

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= PageCount()) return Log::Problem("the controller \"{}\" has no page {}", name, index);
    if (index == selected) return;
    // Only the difference is added: going from a page that shows the object to one that does not
    // adds 1, the reverse takes 1 away. This needs the old page, so `selected` changes afterwards.
    for (const auto& [object, isShownOn] : showings)
        if (object) object->hidingPages += isShownOn[selected] - isShownOn[index];
    selected = index;
    for (Styling& styling : stylings) Apply(styling);
}

void Controller::SetSelectedPage(std::string_view page) {
    const int index = FindPage(page);
    if (index == PageCount()) return Log::Problem("the controller \"{}\" has no page \"{}\"", name, page);
    SetSelectedIndex(index);
}

int Controller::FindPage(std::string_view page) const {
    return static_cast<int>(std::ranges::find(pages, page) - pages.begin());
}

int Controller::ReadPage(const std::string& page, const Json& place) const {
    // A number is taken as an index before names are tried: with the pages "1" and "0", the text
    // "1" means the page named "0".
    const int index = ParseNumber<int>(page).value_or(FindPage(page));
    if (index < 0 || index >= PageCount()) place.Fail(fmt::format("the controller \"{}\" has no page {}", name, page));
    return index;
}

void Controller::ShowOnly(Object& object, const Json& shownPages) {
    std::vector<bool> isShownOn(pages.size());
    for (const Json& page : shownPages.Is(Json::Kind::List) ? shownPages.Items() : std::vector<Json>(1, shownPages))
        isShownOn[ReadPage(page.Is(Json::Kind::Number) ? std::to_string(page.Int()) : page.Text(), page)] = true;
    // Later switches add only differences, so the count has to start right for the current page.
    if (!isShownOn[selected]) ++object.hidingPages;
    showings.push_back({object, std::move(isShownOn)});
}

void Controller::Restyle(Object& object, const Json& looksByPage, float glideSeconds) {
    std::vector<Look> looks(pages.size());
    for (const auto& [page, look] : looksByPage.Members()) looks[ReadPage(page, look)] = Read<Look>(look);
    for (Look& look : looks)
        for (const Look& other : looks) look.Complete(other, object);
    looks[selected].ApplyTo(object);
    stylings.push_back({object, std::move(looks), glideSeconds});
}

void Controller::Apply(Styling& styling) {
    // Stopped before anything else, or the old glide would go on writing over the new look.
    Tweens::Clear(styling.glide);
    Object* object = styling.object;
    if (!object) return;
    const Look& to = styling.looks[selected];
    if (styling.glideSeconds <= 0 || !isGlideEnabled) return to.ApplyTo(*object);

    Look from;
    from.Complete(to, *object);
    // The tween outlives this call, so it holds copies of both looks; `stylings` may move its
    // elements when it grows.
    const auto update = [object = styling.object, from, to](float t) { from.Toward(to, t).ApplyTo(*object); };
    styling.glide = Tweens::Value(0, 1, styling.glideSeconds, {object, update}).WithEase(Ease::OutQuad).Id();
}

}  // namespace engine::ui
