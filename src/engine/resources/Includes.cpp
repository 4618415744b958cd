/*
 * Turns a template's JSON into one record in which every include has been replaced by what it
 * stands for. `ResolveIncludes` fills in the root's parameters, then `Resolve` works from the
 * inside out: first the object's own children, then the included file, which is given its
 * parameters, resolved in turn and overlaid with the object's own keys by `Merged`. One `chain` is
 * passed through the whole recursion, and a name found in it again means a cycle. Changes are made
 * on copies, which keep the place of the original for error messages.
 */
#include "engine/resources/Includes.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/resources/Assets.h"

namespace engine {
namespace {

using Kind = Json::Kind;

/// A template file as it was written. Kept as an asset so that all who include it share its meshes and clips.
struct IncludedFile {
    Json json;
    static IncludedFile FromJson(const Json& json) { return {Json::MakeRecord(json.Members(), json.Place())}; }
};

Json Without(const Json& record, std::initializer_list<std::string_view> keys) {
    auto members = record.Members();
    std::erase_if(members, [&](const auto& member) { return std::ranges::find(keys, member.first) != keys.end(); });
    return Json::MakeRecord(std::move(members), record.Place());
}

/// `value` with its parameters filled in; nothing when it has none, so that it stays shared.
std::optional<Json> Substituted(const Json& value, const Json& params) {
    bool isChanged = false;
    // Puts the changed child into the copied container and notes that the container must be
    // rebuilt.
    const auto substitute = [&](Json& child) {
        if (auto changed = Substituted(child, params)) {
            child = *changed;
            isChanged = true;
        }
    };
    // Only a text that begins with '$' is a parameter, and the whole text is replaced by a value
    // of whatever kind: "$size" can become the number 3, while "a $size" stays as it is. The value
    // put in is not searched for further parameters.
    if (value.Is(Kind::Text) && value.Text().starts_with('$')) {
        const Json* given = params.Find(value.Text().substr(1));
        if (!given) value.Fail("unknown parameter \"" + value.Text() + "\"");
        return *given;
    }
    if (value.Is(Kind::List)) {
        auto items = value.Items();
        for (Json& item : items) substitute(item);
        if (isChanged) return Json::MakeList(std::move(items), value.Place());
    } else if (value.Is(Kind::Record)) {
        auto members = value.Members();
        for (auto& member : members) substitute(member.second);
        if (isChanged) return Json::MakeRecord(std::move(members), value.Place());
    }
    return {};
}

// The declared defaults are also the list of permitted names. With defaults size 1 and colour
// "red", a `with` of size 3 gives size 3 and colour "red", while an undeclared name fails. A null
// `with` leaves the defaults.
Json ApplyParams(const Json& file, const Json* with) {
    const Json* declared = file.Find("params");
    Json params = declared ? *declared : Json::MakeRecord({}, file.Place());
    if (with) {
        for (const auto& [name, value] : with->Members()) {
            if (!params.Find(name)) value.Fail("the included template has no parameter \"" + name + "\"");
            params = params.With(name, value);
        }
    }
    // Taken out before substitution, so the defaults are not searched for parameters and do not
    // reach the result.
    const Json body = Without(file, {"params"});
    return Substituted(body, params).value_or(body);
}

Json Merged(const Json& base, const Json& over);

// Included children keep their order and new ones follow: door and lamp, overlaid with lamp and
// key, give door, the merged lamp, key. A child without a name is added. The search covers only
// `base`, so a child added here is not a target for later ones.
Json MergedChildren(const Json& base, const Json& over) {
    auto children = base.Items();
    for (const Json& child : over.Items()) {
        const Json* name = child.Find("name");
        const auto included = std::ranges::find_if(base.Items(), [&](const Json& candidate) {
            return name && candidate.Find("name") && candidate["name"].Text() == name->Text();
        });
        if (included == base.Items().end())
            children.push_back(child);
        else
            children[included - base.Items().begin()] = Merged(*included, child);
    }
    return Json::MakeList(std::move(children), over.Place());
}

Json Merged(const Json& base, const Json& over) {
    // Unless both are records the overlay replaces the base whole, so lists are not joined;
    // "children" is the exception, made below.
    if (!base.Is(Kind::Record) || !over.Is(Kind::Record)) return over;
    Json result = base;
    for (const auto& [key, value] : over.Members()) {
        const Json* old = base.Find(key);
        if (value.Is(Kind::Null))
            result = Without(result, {key});
        else if (!old)
            result = result.With(key, value);
        else
            result = result.With(key, key == "children" ? MergedChildren(*old, value) : Merged(*old, value));
    }
    return result;
}

/// The template of a file's root: its path without ".json".
std::string TemplateOf(const Json& root) {
    // "rooms/hall.json: x" gives "rooms/hall". Without ": " the whole place is taken as the file.
    std::string file = root.Place().substr(0, root.Place().find(": "));
    if (file.ends_with(".json")) file.resize(file.size() - 5);
    return file;
}

/// `chain` names the templates being written out, each included by the one before.
Json Resolve(Json object, std::vector<std::string>& chain) {
    // The object's own children are resolved before its include is added to `chain`, as they
    // belong to the including file. Merging then meets finished children on both sides.
    if (const Json* children = object.Find("children")) {
        auto resolved = children->Items();
        for (Json& child : resolved) child = Resolve(child, chain);
        object = object.With("children", Json::MakeList(std::move(resolved), children->Place()));
    }
    const Json* include = object.Find("include");
    if (!include) return object;

    const std::string& name = include->Text();
    const auto isName = [folded = FoldCase(name)](const std::string& other) { return FoldCase(other) == folded; };
    // With a chain of a, b, c, an include of b in c is reported as "b includes c includes b".
    if (const auto again = std::ranges::find_if(chain, isName); again != chain.end()) {
        if (again + 1 == chain.end()) include->Fail("a template includes itself");
        std::string cycle;
        for (auto link = again; link != chain.end(); ++link) cycle += *link + " includes ";
        include->Fail("an include cycle: " + cycle + name);
    }
    const auto file = Assets::Load<IncludedFile>(name);
    if (!file) include->Fail("there is no template \"" + name + "\"");
    // On the chain only while its own content is resolved, so siblings may include the same
    // template.
    chain.push_back(name);
    const Json base = Resolve(ApplyParams(file->json, object.Find("with")), chain);
    chain.pop_back();
    return Merged(base, Without(object, {"include", "with"}));
}

}  // namespace

Json ResolveIncludes(const Json& object) {
    // The chain starts with the root's own path, so that a template that includes itself is caught
    // before it is loaded again.
    std::vector<std::string> chain{TemplateOf(object)};
    return Resolve(ApplyParams(object, nullptr), chain);
}

}  // namespace engine
