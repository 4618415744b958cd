#include "Binding.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/Kind.h"

using namespace engine;

namespace {

void ExpectIdentifier(const std::string& name, const Json& place) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || !std::ranges::all_of(name, isAllowed))
        place.Fail(fmt::format("\"{}\" cannot be a name in code", name));
}

std::string BindingOf(const Json& exportName) {
    ExpectIdentifier(exportName.Text(), exportName);
    return fmt::format("UIExport_{}ByName", exportName.Text());
}

std::string ClassOf(ui::Kind kind) {
    using enum ui::Kind;
    switch (kind) {
        case Panel: return "Panel";
        case Button: return "Button";
        case List: return "List";
        case ProgressBar: return "ProgressBar";
        case Label: return "Label";
        case TextInput: return "TextInput";
        case Picture: return "Picture";
        case Loader: return "Loader";
        case Graph: return "Graph";
    }
    return "Object";
}

std::string RefTo(const std::string& uiClass) { return fmt::format("engine::Ref<engine::ui::{}>", uiClass); }

}  // namespace

Binding::Binding(const Json& component) : className(BindingOf(component["export"])) {
    AddChildren(component);
    if (const Json* controllers = component.Find("controllers"))
        for (const auto& [name, pages] : controllers->Members())
            Add({RefTo("Controller"), name + "Ctr", fmt::format("NeedController(\"{}\")", name)}, pages);
    if (const Json* transitions = component.Find("transitions"))
        for (const auto& [name, steps] : transitions->Members())
            Add({RefTo("Transition"), name, fmt::format("NeedTransition(\"{}\")", name)}, steps);
}

void Binding::AddChildren(const Json& panel) {
    const Json* children = panel.Find("children");
    if (!children) return;
    for (const Json& child : children->Items()) {
        if (const Json* name = child.Find("name")) {
            if (const Json* bind = child.Find("bind"); !bind || bind->Bool()) AddChild(child, *name);
        } else if (ui::KindOf(child) == ui::Kind::Panel)
            AddChildren(child);
    }
}

void Binding::AddChild(const Json& child, const Json& name) {
    const Json* exportName = child.Find("export");
    const std::string uiClass = ClassOf(ui::KindOf(child));
    const std::string lookUp = fmt::format("Need<engine::ui::{}>(\"{}\")", uiClass, name.Text());
    includes.insert(fmt::format("engine/ui/{}.h", uiClass));
    if (exportName) includes.insert(fmt::format("screens/bindings/{}.h", BindingOf(*exportName)));
    Add({exportName ? BindingOf(*exportName) : RefTo(uiClass), name.Text(), lookUp}, name);
}

void Binding::Add(Field field, const Json& place) {
    ExpectIdentifier(field.name, place);
    if (field.name == "root" || std::ranges::find(fields, field.name, &Field::name) != fields.end())
        place.Fail(fmt::format("{} already has a field \"{}\"", className, field.name));
    fields.push_back(std::move(field));
}

std::string Binding::Header() const {
    std::string text = "// Generated from the UI packages. Do not edit.\n#pragma once\n\n";
    for (const std::string& include : includes) text += fmt::format("#include \"{}\"\n", include);

    text += fmt::format("\nstruct {} {{\n", className);
    for (const Field& field : fields) text += fmt::format("    {} {};\n", field.type, field.name);
    text += fmt::format("    {} root;\n\n", RefTo("Panel"));

    text += fmt::format("    {}() = default;\n", className);
    text += fmt::format("    explicit {}(engine::ui::Panel* component) : root(component) {{\n", className);
    text += "        if (!root) return;\n";
    for (const Field& field : fields)
        text += fmt::format("        this->{} = {}(&root->{});\n", field.name, field.type, field.lookUp);
    return text + "    }\n};\n";
}
