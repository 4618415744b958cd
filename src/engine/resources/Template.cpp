/*
 * Reads a template's JSON into a tree of nodes and makes scene objects from that tree. Reading
 * resolves includes, layers and component types at once, but keeps each component's values as
 * JSON. `Instantiate` first builds the whole tree of objects while it is inactive, then lets each
 * component read its values, and activates the copy last. That order lets a value refer to any
 * object of the copy, and keeps creation hooks from running before the values are set.
 */
#include "engine/resources/Template.h"

#include <filesystem>

#include "engine/core/Grid.h"
#include "engine/resources/Includes.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A component of a new copy, and the values it is still to be given.
struct Template::Unread {
    // Neither is owned: the component belongs to its object and the values to the template's part,
    // so the list serves just one `Instantiate`.
    Component& component;
    const Json& values;
};

Template Template::FromJson(const Json& json) {
    std::vector<Node> nodes;
    ReadNode(ResolveIncludes(json), 0, nodes);
    // `ReadNode` adds one node for each grid offset, so a grid of four would give four roots.
    if (nodes.size() != 1) json.Fail("the root of a template cannot be a grid");
    Template result;
    result.root = std::move(nodes.front());
    result.file = json.Place().substr(0, json.Place().find(": "));
    if (result.root.name.empty()) result.root.name = std::filesystem::path(json.Place()).stem();
    return result;
}

// Appends the finished node, with its whole subtree, to `into`. The layer is passed down, and
// holds for a child that names none.
void Template::ReadNode(const Json& json, int parentLayer, std::vector<Node>& into) {
    Node node{.place = json.Place()};
    Vec3 euler = Zero;
    Grid grid;
    std::optional<Json> layer, components, children;
    Fields fields(json);
    fields("name", node.name)("tag", node.tag)("layer", layer)("active", node.isActive);
    fields("pos", node.pose.position)("rot", euler)("scale", node.pose.scale)("grid", grid);
    fields("components", components)("children", children).RejectUnknown();
    // One axis out of range is enough to fail.
    if (glm::any(glm::greaterThan(glm::abs(node.pose.position), Vec3(WorldReach))))
        json["pos"].Fail(fmt::format("a position lies at most {} from the origin in each axis", WorldReach));

    node.pose.rotation = FromEuler(euler);
    node.layer = layer ? Layers::Read(*layer) : parentLayer;
    if (components) {
        for (const auto& [key, values] : components->Members()) {
            // The part from '#' on only keeps keys distinct: "Light" and "Light#2" on one object
            // both name the type "Light".
            const std::string typeName = key.substr(0, key.find('#'));
            const ComponentType* type = ComponentTypes::Find(typeName);
            if (!type) values.Fail("unknown component \"" + typeName + "\"");
            node.parts.push_back({type, values});
        }
    }
    if (children)
        for (const Json& child : children->Items()) ReadNode(child, node.layer, node.children);

    // Each copy takes the parts and children read above, so this must come last. The offset is
    // turned with the node, so the grid runs along the object's own axes, and the scale does not
    // affect it.
    for (const Vec3 offset : grid.Offsets()) into.emplace_back(node).pose.position += node.pose.rotation * offset;
}

// The caller has already created `object`. Components are only added and queued here, an object's
// own before those of its children. A child's active flag is set at once, since the inactive root
// still holds back its hooks; the root's own flag is left to `Instantiate`.
void Template::Build(const Node& node, SceneObject& object, std::vector<Unread>& unread) {
    object.tag = node.tag;
    object.layer = node.layer;
    object.SetLocalPose(node.pose);
    for (const Part& part : node.parts) unread.push_back({object.Add(part.type->create()), part.values});
    for (const Node& childNode : node.children) {
        SceneObject& child = Scene::Create(childNode.name, &object);
        child.SetActive(childNode.isActive);
        Build(childNode, child, unread);
    }
}

void Template::CheckOnePerScene() const {
    std::vector<std::pair<const Node*, const ComponentType*>> ones;
    // A lambda cannot name itself, so it is handed to itself as `self` in order to recurse.
    const auto collect = [&ones](const auto& self, const Node& node) -> void {
        for (const Part& part : node.parts)
            if (part.type->isOnePerScene) ones.emplace_back(&node, part.type);
        for (const Node& child : node.children) self(self, child);
    };
    collect(collect, root);
    for (auto one = ones.begin(); one != ones.end(); ++one) {
        const auto& [node, type] = *one;
        // Looks only at the parts before this one, so of two in the same template the second is at
        // fault.
        bool isInScene = std::any_of(ones.begin(), one, [type](const auto& earlier) { return earlier.second == type; });
        Scene::Root().FindFirst(
            [&](const SceneObject& object) {
                // A doomed object does not count as a holder.
                if (object.IsDoomed()) return false;
                // `typeid` gives the component's actual class, so one derived from the type is no
                // match.
                for (int i = 0; i < object.ComponentCount() && !isInScene; ++i)
                    isInScene = typeid(object.ComponentAt(i)) == type->id;
                return isInScene;
            },
            Inactive::Include);
        if (!isInScene) continue;
        // An included part names its own file, so the includer is named too.
        const std::string part =
            node->place.starts_with(file + ":") ? node->place : file + ": the part from " + node->place;
        throw ContentError(part + " would be a second " + type->name + ", but a scene holds only one");
    }
}

SceneObject& Template::Instantiate() const {
    // Checked before anything is created, so that a failure here leaves nothing to remove.
    CheckOnePerScene();
    SceneObject& copy = Scene::Create(root.name);
    copy.SetActive(false);
    std::vector<Unread> unread;
    Build(root, copy, unread);
    try {
        for (const auto& [component, values] : unread) {
            // Every component accepts "enabled" besides what it describes itself; without that key
            // its present setting stays. As the copy is inactive, `SetEnabled` only stores the
            // switch and runs no hook.
            bool isEnabled = component.IsEnabled();
            Fields fields(values, &component.Object());
            fields("enabled", isEnabled);
            component.Describe(fields);
            fields.RejectUnknown();
            component.SetEnabled(isEnabled);
        }
    } catch (const ContentError&) {
        copy.DestroyNow();
        throw;
    }
    // Activation comes after the last value has been read, so the hooks see a complete copy.
    copy.SetActive(root.isActive);
    return copy;
}

SceneObject* Template::TryInstantiate() const {
    try {
        return &Instantiate();
    } catch (const ContentError& error) {
        Log::Problem("{}", error.what());
        return nullptr;
    }
}

// Depth first: an object's own parts, then each child with its whole subtree before the next
// child. Null when there is no match.
Template::Part* Template::Node::FindPart(std::string_view typeName) {
    for (Part& part : parts)
        if (part.type->name == typeName) return &part;
    for (Node& child : children)
        if (Part* part = child.FindPart(typeName)) return part;
    return nullptr;
}

void Template::Override(const std::string& assignment) {
    const std::string place = "--set " + assignment;
    const auto dot = assignment.find('.');
    const auto equals = assignment.find('=');
    // A missing dot is the largest position, so it also fails as `dot > equals`. "Light.power=3"
    // has them at 5 and 11, while "Light=3.5" is refused because its dot belongs to the value.
    if (equals == std::string::npos || dot > equals) throw ContentError(place + ": expected Component.field=VALUE");

    const std::string typeName = assignment.substr(0, dot);
    Part* part = root.FindPart(typeName);
    if (!part) throw ContentError(place + ": the scene has no component \"" + typeName + "\"");
    // The field's name is not checked here; an unknown one is rejected when the next copy reads
    // its values.
    part->values = part->values.With(assignment.substr(dot + 1, equals - dot - 1),
                                     Json::ParseLoosely(assignment.substr(equals + 1), place));
}

}  // namespace engine
