#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/resources/Assets.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

/// A tree of objects with components and field values, from which any number of copies can be made.
/// docs/content.md describes the format.
class Template {
public:
    /// A root without a name is named after its file.
    static Template FromJson(const Json& json);

    /// A copy at the root of the scene. Its creation and enable steps run inside this call, after all its values and
    /// references are set. Throws a `ContentError`, and leaves nothing behind, when a value or reference is wrong.
    SceneObject& Instantiate() const;
    /// For use during play: a fault is reported, and gives nothing.
    SceneObject* TryInstantiate() const;

    /// Replaces a value in the first component of a type, from "Component.field=VALUE".
    void Override(const std::string& assignment);

private:
    struct Part {
        const ComponentType* type;
        Json values;
    };

    struct Node {
        std::string place;  ///< Of its JSON, for messages.
        std::string name;
        std::string tag;
        int layer = 0;
        bool isActive = true;
        Pose pose;
        std::vector<Part> parts;
        std::vector<Node> children;

        Part* FindPart(std::string_view typeName);
    };

    struct Unread;

    static void ReadNode(const Json& json, int parentLayer, std::vector<Node>& into);
    static void Build(const Node& node, SceneObject& object, std::vector<Unread>& unread);
    /// Throws when this copy would give the scene a second component of a kind that it holds once.
    void CheckOnePerScene() const;

    Node root;
    std::string file;  ///< Where it was read from.
};

}  // namespace engine
