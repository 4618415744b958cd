#include "engine/ui/Object.h"

#include "engine/core/Immortal.h"
#include "engine/ui/IdleMotion.h"
#include "engine/ui/Stage.h"

namespace engine::ui {
namespace {

/// Owns the objects that have no parent.
struct Nursery final : Panel {};

}  // namespace

Object& Adopt(std::unique_ptr<Object> object) {
    Object& adopted = *object;
    Immortal<Nursery>().Insert(std::move(object));
    return adopted;
}

Object::Object() = default;
Object::~Object() = default;

Panel* Object::Parent() const { return owner == &Immortal<Nursery>() ? nullptr : owner; }

void Object::RemoveFromParent() {
    if (Parent()) Immortal<Nursery>().AddChild(*this);
}

void Object::Dispose() {
    if (!IsAlive() || !owner) return;
    FreeAtEndOfFrame(owner->Release(*this));
    Finish();
}

void Object::Finish() {
    OnDispose();
    Expire();
    if (auto* panel = dynamic_cast<Panel*>(this)) panel->DisposeParts();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (owner && owner->IsWithin(ancestor));
}

bool Object::IsOnScreen() const { return IsShown() && (owner ? owner->IsOnScreen() : this == &Stage::Surface()); }

void Object::SetSortingOrder(int order) {
    sortingOrder = order;
    if (owner) owner->AddChild(*this);
}

void Object::SetSize(Vec2 newSize) {
    if (newSize == size) return;
    const Vec2 position = Position();
    const Vec2 growth = newSize - size;
    size = newSize;
    SetPosition(position);
    OnResize(growth);
}

void Object::SetPivot(Vec2 fraction, bool asAnchor) {
    pivot = fraction;
    isPivotAnchor = asAnchor;
}

void Object::FillParent() {
    isFilling = true;
    anchor = Vec2(0.5f);
    stretch = Vec2(1);
    if (!Parent()) return;
    SetSize(owner->size);
    corner = {};
}

Vec2 Object::Offset() const { return corner + size / 2.0f - (owner ? anchor * owner->size : Vec2{}); }

void Object::FollowParent(Vec2 growth) {
    const Vec2 center = corner + size / 2.0f + anchor * growth;
    SetSize(size + stretch * growth);
    corner = center - size / 2.0f;
}

Affine Object::ToParent() const {
    const Vec2 turn = rotation == 0 ? Vec2{1, 0} : Vec2{std::cos(Radians(rotation)), std::sin(Radians(rotation))};
    Affine mapping{turn * scale.x, Vec2{-turn.y, turn.x} * scale.y};
    mapping.origin = corner + pivot * size - mapping(pivot * size);
    return mapping;
}

Affine Object::ToGlobal() const { return owner ? owner->ToGlobal() * ToParent() : ToParent(); }

Tween& Object::TweenScale(Vec2 to, float seconds) {
    const auto update = [this, from = scale, to](float t) { scale = from * (1 - t) + to * t; };
    return Tweens::Value(0, 1, seconds, {this, update}).WithEase(Ease::OutQuad).BindTo(this);
}

Tween& Object::TweenAlpha(float to, float seconds) {
    return Tweens::Value(alpha, to, seconds, {this, &Object::SetAlpha}).WithEase(Ease::OutQuad).BindTo(this);
}

void Object::Describe(Fields& fields) {
    fields("name", name)("pivot", pivot)("scale", scale)("rotation", rotation)("color", tint)("alpha", alpha);
    fields("visible", isVisible)("solid", isSolid)("touchable", isTouchable);
}

void Object::Advance(float seconds) {
    if (idleMotion) idleMotion->Advance(*this, seconds);
}

bool Object::Contains(Vec2 point) const { return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y; }

Object* Object::HitAt(Vec2 point) {
    if (!Contains(point)) return nullptr;
    const bool isListening =
        !onClick.IsEmpty() || !onTouchBegin.IsEmpty() || !onTouchMove.IsEmpty() || !onTouchEnd.IsEmpty();
    return isSolid || isListening ? this : nullptr;
}

}  // namespace engine::ui
