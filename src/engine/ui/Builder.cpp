/*
 * Turns JSON into a tree of UI objects. `BuildComponent` takes the JSON with its includes resolved
 * and hands it to `Build`, which makes an object of the right kind, lets it read its own fields,
 * places it, sets up its controllers' effects and idle motion, and fills a panel by calling itself
 * for the children. All these steps read through one `Fields`, so a name that none of them asked
 * for can be rejected at the end.
 */
#include "engine/ui/Builder.h"

#include "engine/resources/Includes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graph.h"
#include "engine/ui/IdleMotion.h"
#include "engine/ui/Kind.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Root.h"
#include "engine/ui/TextInput.h"

namespace engine::ui {
namespace {

/// The nine points of a rectangle, row by row.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr auto NamesOf(Anchor) {
    using enum Anchor;
    return std::to_array<EnumName<Anchor>>({{"topLeft", TopLeft},
                                            {"top", Top},
                                            {"topRight", TopRight},
                                            {"left", Left},
                                            {"center", Center},
                                            {"right", Right},
                                            {"bottomLeft", BottomLeft},
                                            {"bottom", Bottom},
                                            {"bottomRight", BottomRight}});
}

// Relies on the row-by-row order of the enum: `Right` is 5, so column 2 and row 1, which gives (1,
// 0.5).
Vec2 FractionOf(Anchor anchor) { return Vec2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) / 2.0f; }

/// A component with its includes written out, which is done once.
struct Resolved {
    Json json;
    static Resolved FromJson(const Json& json) { return {ResolveIncludes(json)}; }
};

Object& MakeOfKind(Kind kind) {
    switch (kind) {
        case Kind::Button: return Make<Button>();
        case Kind::List: return Make<List>();
        case Kind::ProgressBar: return Make<ProgressBar>();
        case Kind::Label: return Make<Label>();
        case Kind::TextInput: return Make<TextInput>();
        case Kind::Picture: return Make<Picture>();
        case Kind::Loader: return Loader::maker();
        case Kind::Graph: return Make<Graph>();
        case Kind::Panel: break;
    }
    return Make<Panel>();
}

// Lets through just the kinds that `BuildComponent` can cast to `Panel`. A new kind of panel has
// to be added here too.
void ExpectPanel(const Json& json) {
    const Kind kind = KindOf(json);
    if (kind != Kind::Panel && kind != Kind::Button && kind != Kind::List && kind != Kind::ProgressBar)
        json.Fail("expected a panel, button, list or progress bar");
}

// Starts at the object itself if it is a panel, else at its parent, and goes outward, so the
// nearest controller of that name wins. `place` only serves the error.
Controller& FindController(Object& object, const std::string& name, const Json& place) {
    auto* self = dynamic_cast<Panel*>(&object);
    for (const Panel* panel = self ? self : object.Parent(); panel; panel = panel->Parent())
        if (Controller* controller = panel->GetController(name)) return *controller;
    place.Fail("there is no controller \"" + name + "\"");
}

/// The members of a record that may be left out.
const std::vector<Json::Member>& MembersOf(const std::optional<Json>& record) {
    // Static, because a reference to it is returned. A record that was left out then reads as an
    // empty one, and the callers' loops do nothing.
    static const std::vector<Json::Member> none;
    return record ? record->Members() : none;
}

}  // namespace

Panel& Builder::BuildComponent(const Json& json, Panel* parent) {
    const auto resolved = json.Shared<Resolved>();
    ExpectPanel(resolved->json);
    return static_cast<Panel&>(Build(resolved->json, parent));
}

Object& Builder::Build(const Json& json, Panel* parent) {
    Object& object = MakeOfKind(KindOf(json));
    // Comes first, because placing needs the parent's size and the search for controllers climbs
    // through the parents.
    if (parent) parent->AddChild(object);
    try {
        Fields fields(json);
        std::string readElsewhere;
        bool isBound = true;  // read by the build, which writes the bindings
        // Read only so that `RejectUnknown` accepts these names.
        fields("type", readElsewhere)("export", readElsewhere)("bind", isBound);
        // Runs before `Place`, so `NaturalSize` is asked of an object that has already read its
        // own fields.
        object.Describe(fields);
        Place(object, fields);
        Animate(object, fields);
        if (auto* panel = dynamic_cast<Panel*>(&object)) {
            panel->place = json.Place();
            Populate(*panel, fields);
        }
        fields.RejectUnknown();
    } catch (const ContentError&) {
        // An error in a child passes through here once for each enclosing object, so the whole
        // unfinished branch is disposed of.
        object.Dispose();
        throw;
    }
    return object;
}

void Builder::Place(Object& object, Fields& fields) {
    Anchor anchor = Anchor::Center;
    Vec2 offset{};
    Vec2 size = object.NaturalSize();
    fields("anchor", anchor)("pos", offset)("size", size);

    const Panel* parent = object.Parent();
    // Decided for each axis: a size of zero or less is added to the parent's. A size of (-20, 50)
    // in a parent of 400 by 300 gives 380 by 50, stretched in x only. Without a parent the design
    // size takes its place.
    object.stretch = glm::lessThanEqual(size, Vec2(0));
    object.size = size + object.stretch * (parent ? parent->Size() : Root::DesignSize);
    if (!parent) return;
    object.AnchorTo(FractionOf(anchor));
    object.SetOffset(offset);
}

void Builder::Animate(Object& object, Fields& fields) {
    std::optional<Json> shownPages, looks;
    std::optional<IdleMotion> motion;
    float glideSeconds = 0;
    fields("show", shownPages)("on", looks)("glide", glideSeconds)("loop", motion);

    for (const auto& [name, pages] : MembersOf(shownPages)) FindController(object, name, pages).ShowOnly(object, pages);
    for (const auto& [name, byPage] : MembersOf(looks))
        FindController(object, name, byPage).Restyle(object, byPage, glideSeconds);
    if (!motion) return;
    // The order counts: `to` is completed from a `from` that is already complete.
    motion->from.Complete(motion->to, object);
    motion->to.Complete(motion->from, object);
    object.idleMotion = std::make_unique<IdleMotion>(std::move(*motion));
}

void Builder::Populate(Panel& panel, Fields& fields) {
    std::optional<Json> children, transitions;
    fields("children", children)("transitions", transitions);

    if (children) {
        for (const Json& child : children->Items()) {
            // Checked before the child is built, so a list never receives an object that is not a
            // panel.
            if (dynamic_cast<List*>(&panel)) ExpectPanel(child);
            Build(child, &panel);
        }
    }
    // Called when the children are in place. The transitions follow, so they are made from a panel
    // that already has its children.
    panel.OnBuilt();
    for (const auto& [name, steps] : MembersOf(transitions))
        panel.transitions.push_back(std::make_unique<Transition>(name, steps, panel));
}

}  // namespace engine::ui
