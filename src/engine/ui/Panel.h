#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Controller.h"
#include "engine/ui/Object.h"
#include "engine/ui/Transition.h"

namespace engine::ui {

/// A UI object with children, drawn first to last, and the controllers and transitions that act on them.
/// Every component of a package is one.
class Panel : public Object {
public:
    /// Takes it from its present parent, and puts it in front of the siblings of its sorting order.
    void AddChild(Object& child);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& ChildAt(int index) const { return *children.at(index); }

    /// The child of that name, also inside nameless panels; nothing when there is none or it is no `T`.
    template <class T = Object>
    T* Child(std::string_view childName) const {
        return dynamic_cast<T*>(FindChild(childName));
    }
    /// By a path of names such as "main/shopBtn". A list's rows go by index; empty pieces are skipped.
    template <class T = Object>
    T* Find(std::string_view path) {
        return dynamic_cast<T*>(FindPath(path));
    }

    Controller* GetController(std::string_view controllerName) const;
    Transition* GetTransition(std::string_view transitionName) const;

    // What code cannot do without: a `ContentError` that names the place in the package when it is missing.

    template <class T = Object>
    T& Need(std::string_view childName) const {
        if (T* child = Child<T>(childName)) return *child;
        Missing(childName, FindChild(childName) ? "is of another kind than the code needs" : "is missing");
    }
    Controller& NeedController(std::string_view controllerName) const;
    Transition& NeedTransition(std::string_view transitionName) const;
    /// Throws the `ContentError` of a part that the code needs: the place in the package, the part's name and `why`.
    [[noreturn]] void Missing(std::string_view partName, std::string_view why) const;

protected:
    void Describe(Fields& fields) override;
    void Advance(float seconds) override;
    void Draw(const Pen& pen) override;
    Object* HitAt(Vec2 point) override;
    void OnResize(Vec2 growth) override;
    virtual Object* FindChild(std::string_view childName) const;
    /// After the package's children have been added.
    virtual void OnBuilt() {}

    Controller& AddController(std::string controllerName, std::vector<std::string> pages);

    bool isClipping = false;

private:
    friend class Builder;
    friend class Object;
    friend class Stage;
    friend Object& Adopt(std::unique_ptr<Object> object);

    Object* FindPath(std::string_view path);
    void Insert(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Release(Object& child);
    void DisposeParts();

    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<std::unique_ptr<Transition>> transitions;
    std::string place;  ///< Where a package describes it; empty when code made it.
};

}  // namespace engine::ui
