#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Event.h"

namespace engine::ui {

class Panel;
struct IdleMotion;
struct Pen;

/// A rectangle in the UI tree. Its local points count from its top left corner, y down; global points are pixels from
/// the top left of the view. Its parent owns it; without one it waits, unseen, to be added or disposed.
class Object : public Tracked {
public:
    Object();
    ~Object() override;

    std::string name;
    int data = 0;          ///< The user's own.
    bool isSolid = false;  ///< Catches touches even without a handler.

    Handlers onClick;  ///< On release over the object that was pressed.
    Handlers onTouchBegin;
    // These two follow the finger wherever it goes, also when the object has been hidden meanwhile.
    Handlers onTouchMove;
    Handlers onTouchEnd;

    /// Replaces the click handlers.
    void SetOnClick(Action action) { onClick.Set(IgnoringEvent(std::move(action))); }
    /// Runs its own click handlers, without a touch.
    void Click() { onClick({this}); }

    // Family

    Panel* Parent() const;
    void RemoveFromParent();
    /// Ends it and its children: `Ref`s read as empty and tweens stop, while the memory lasts until the frame's end.
    void Dispose();
    /// It is `ancestor`, or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// Siblings of a higher order stay in front.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);

    // Place

    /// Of the top left corner in the parent, before scale and rotation; of the pivot when that is the anchor.
    Vec2 Position() const { return corner + (isPivotAnchor ? pivot * size : Vec2{}); }
    void SetPosition(Vec2 position) { corner += position - Position(); }
    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize);
    /// `fraction` of the size; the centre at first. The object stays where it is.
    void SetPivot(Vec2 fraction, bool asAnchor = false);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 newScale) { scale = newScale; }
    void SetScale(float uniform) { scale = Vec2(uniform); }
    /// Degrees, clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }

    /// From now on it covers its parent, whichever that is and however that is resized.
    void FillParent();
    /// From now on its centre keeps its distance to this point of the parent, a fraction of the parent's size.
    void AnchorTo(Vec2 fraction) { anchor = fraction; }
    /// Of the centre from the anchor, which is how packages give a place.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) { corner += offset - Offset(); }

    Vec2 LocalToGlobal(Vec2 point) const { return ToGlobal()(point); }
    Vec2 GlobalToLocal(Vec2 point) const { return ToGlobal().Undo(point); }
    /// A local point of this object as a local point of `other`.
    Vec2 LocalTo(const Object& other, Vec2 point) const { return other.GlobalToLocal(LocalToGlobal(point)); }
    bool Contains(Vec2 localPoint) const;
    Vec2 GlobalCenter() const { return LocalToGlobal(size / 2.0f); }

    // State

    /// Its own flag.
    bool IsVisible() const { return isVisible; }
    void SetVisible(bool visible) { isVisible = visible; }
    /// Its flag and its controller pages allow it, and so do those of its ancestors up to the stage.
    bool IsOnScreen() const;
    float Alpha() const { return alpha; }
    void SetAlpha(float newAlpha) { alpha = newAlpha; }
    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    /// An untouchable object, with its children, lets touches through.
    bool IsTouchable() const { return isTouchable; }
    void SetTouchable(bool touchable) { isTouchable = touchable; }
    /// A disabled object is grey, and swallows touches without a word to anyone.
    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    // Tweens, bound to the object. They start from its present values and ease out unless told otherwise.

    Tween& TweenScale(Vec2 to, float seconds);
    Tween& TweenScale(float to, float seconds) { return TweenScale(Vec2(to), seconds); }
    Tween& TweenAlpha(float to, float seconds);
    void CancelTweens() { Tweens::CancelAll(*this); }

protected:
    /// The one list of what a package may set.
    virtual void Describe(Fields& fields);
    /// The size when the package gives none; a side of 0 follows the parent.
    virtual Vec2 NaturalSize() const { return {}; }
    /// Once a frame while it is on screen.
    virtual void Advance(float seconds);
    virtual void Draw(const Pen&) {}
    /// What a finger at this local point would touch.
    virtual Object* HitAt(Vec2 point);
    virtual void OnResize(Vec2 /*growth*/) {}
    virtual void OnDispose() {}

private:
    friend class Builder;
    friend class Controller;
    friend class Panel;
    friend class Stage;
    friend struct Pen;

    bool IsShown() const { return isVisible && hidingPages == 0; }
    Affine ToParent() const;
    Affine ToGlobal() const;
    void FollowParent(Vec2 growth);
    void Finish();

    Panel* owner = nullptr;  ///< Owns it, so it cannot dangle.
    Vec2 corner{};
    Vec2 size{};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 scale{1, 1};
    Vec2 anchor{};
    Vec2 stretch{};  ///< 1 for a side that grows with the parent.
    float rotation = 0;
    float alpha = 1;
    Color tint;
    int sortingOrder = 0;
    int hidingPages = 0;  ///< How many controllers hide it.
    bool isPivotAnchor = false;
    bool isFilling = false;
    bool isVisible = true;
    bool isTouchable = true;
    bool isEnabled = true;
    std::unique_ptr<IdleMotion> idleMotion;
};

/// Takes charge of an object that has no parent yet.
Object& Adopt(std::unique_ptr<Object> object);

/// A new object, to be added to a parent or disposed.
template <std::derived_from<Object> T>
T& Make() {
    return static_cast<T&>(Adopt(std::make_unique<T>()));
}

}  // namespace engine::ui
