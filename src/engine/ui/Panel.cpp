#include "engine/ui/Panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "engine/core/Text.h"
#include "engine/ui/Pen.h"

namespace engine::ui {
namespace {

template <class T>
T* Named(const std::vector<std::unique_ptr<T>>& parts, std::string_view name) {
    const auto found = std::ranges::find(parts, name, &T::name);
    return found == parts.end() ? nullptr : found->get();
}

std::vector<std::string> ReadPages(const Json& pages) {
    const bool isCount = pages.Is(Json::Kind::Number);
    if (isCount ? pages.Int() < 1 : pages.Items().empty()) pages.Fail("a controller needs a page");
    return isCount ? std::vector<std::string>(pages.Int()) : Read<std::vector<std::string>>(pages);
}

}  // namespace

void Panel::AddChild(Object& child) {
    if (child.IsAlive() && child.owner && !IsWithin(child)) Insert(child.owner->Release(child));
}

void Panel::Insert(std::unique_ptr<Object> child) {
    Object& added = *child;
    children.insert(std::ranges::upper_bound(children, added.sortingOrder, {}, &Object::sortingOrder),
                    std::move(child));
    added.owner = this;
    if (added.isFilling) added.FillParent();
}

std::unique_ptr<Object> Panel::Release(Object& child) {
    const auto place = std::ranges::find(children, &child, &std::unique_ptr<Object>::get);
    auto released = std::move(*place);
    children.erase(place);
    child.owner = nullptr;
    return released;
}

void Panel::DisposeParts() {
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->Finish();
    for (const auto& controller : controllers) controller->Expire();
    for (const auto& transition : transitions) transition->Expire();
}

Object* Panel::FindChild(std::string_view childName) const {
    if (childName.empty()) return nullptr;
    if (Object* child = Named(children, childName)) return child;
    for (const auto& child : children) {
        const bool isGroup = child->name.empty() && typeid(*child) == typeid(Panel);
        if (Object* found = isGroup ? static_cast<Panel&>(*child).FindChild(childName) : nullptr) return found;
    }
    return nullptr;
}

Object* Panel::FindPath(std::string_view path) {
    Object* found = this;
    for (const std::string& piece : Split(path, '/')) {
        if (piece.empty()) continue;
        const auto* panel = dynamic_cast<Panel*>(found);
        found = panel ? panel->FindChild(piece) : nullptr;
    }
    return found;
}

Controller* Panel::GetController(std::string_view controllerName) const { return Named(controllers, controllerName); }
Transition* Panel::GetTransition(std::string_view transitionName) const { return Named(transitions, transitionName); }

Controller& Panel::NeedController(std::string_view controllerName) const {
    if (Controller* controller = GetController(controllerName)) return *controller;
    Missing(controllerName, "is missing, as a controller");
}

Transition& Panel::NeedTransition(std::string_view transitionName) const {
    if (Transition* transition = GetTransition(transitionName)) return *transition;
    Missing(transitionName, "is missing, as a transition");
}

void Panel::Missing(std::string_view partName, std::string_view why) const {
    const Panel* described = this;
    while (described && described->place.empty()) described = described->Parent();
    throw ContentError(fmt::format("{}: \"{}\" {}", described ? described->place : "the UI", partName, why));
}

Controller& Panel::AddController(std::string controllerName, std::vector<std::string> pages) {
    return *controllers.emplace_back(std::make_unique<Controller>(std::move(controllerName), std::move(pages)));
}

void Panel::Describe(Fields& fields) {
    Object::Describe(fields);
    std::optional<Json> pagesByName;
    fields("clip", isClipping)("controllers", pagesByName);
    if (!pagesByName) return;
    for (const auto& [controllerName, pages] : pagesByName->Members()) AddController(controllerName, ReadPages(pages));
}

void Panel::Advance(float seconds) {
    Object::Advance(seconds);
    for (const auto& transition : transitions) transition->Advance(seconds);
    // By index, since a child's callbacks may add and remove children.
    for (std::size_t i = 0; i < children.size() && IsAlive(); ++i)
        if (children[i]->IsShown()) children[i]->Advance(seconds);
}

void Panel::Draw(const Pen& pen) {
    const Pen inner = isClipping ? pen.ClippedTo(Size()) : pen;
    for (const auto& child : children) inner.DrawChild(*child);
    if (isClipping) pen.RestoreClip();
}

Object* Panel::HitAt(Vec2 point) {
    if (isClipping && !Contains(point)) return nullptr;
    for (const auto& child : children | std::views::reverse) {
        if (!child->IsShown() || !child->isTouchable) continue;
        const Affine toParent = child->ToParent();
        if (Object* hit = toParent.IsFlat() ? nullptr : child->HitAt(toParent.Undo(point))) return hit;
    }
    return Object::HitAt(point);
}

void Panel::OnResize(Vec2 growth) {
    for (const auto& child : children) child->FollowParent(growth);
}

}  // namespace engine::ui
