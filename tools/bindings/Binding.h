#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Json.h"

/// The class that names the children, controllers and transitions of one exported component.
class Binding {
public:
    /// `component` has its includes written out. A name that cannot be a field is a `ContentError`.
    explicit Binding(const engine::Json& component);

    std::string FileName() const { return className + ".h"; }
    std::string Header() const;

private:
    struct Field {
        std::string type;
        std::string name;
        std::string lookUp;  ///< A member call on the component, which throws when the part is missing.
    };

    void AddChildren(const engine::Json& panel);
    void AddChild(const engine::Json& child, const engine::Json& name);
    void Add(Field field, const engine::Json& place);

    std::string className;
    std::vector<Field> fields;
    std::set<std::string> includes{"engine/ui/Panel.h"};
};
