/*
 * Wraps parsed JSON in shared nodes that each remember their place in the file. Text passes
 * through the library's parser, and Builder then copies that tree recursively into nodes,
 * extending the path on the way down. The accessors go through Expect, which throws a ContentError
 * with the place when the kind does not match. Changing a record means making a new one with With.
 */
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

// Copies of a Json point to the same node. Only the members that belong to `kind` are filled,
// except that ParseLoosely also sets `text` on other kinds.
struct Json::Node {
    Kind kind = Kind::Null;
    std::string place;
    double number = 0;  ///< Also holds a flag.
    std::string text;
    std::vector<Json> items;
    std::vector<Member> members;
    // The cache behind Shared. It has room for one type, so asking for a second type replaces the
    // first.
    std::any built;
};

/// Turns the parser's tree into ours.
struct Json::Builder {
    // Build calls itself once per level, so this also bounds its recursion.
    static constexpr int MaxDepth = 100;

    static nlohmann::ordered_json Parse(std::string_view text, const std::string& file) {
        // A ContentError is not one of the library's exceptions, so it passes the catch below
        // unchanged. Returning true keeps the value.
        const auto limitDepth = [&](int depth, auto, auto&) {
            if (depth > MaxDepth) throw ContentError(file + ": nested too deeply");
            return true;
        };
        try {
            // The two flags turn on exceptions and the skipping of comments.
            return nlohmann::ordered_json::parse(text, limitDepth, true, true);
        } catch (const nlohmann::json::exception& error) {
            const std::string_view what = error.what();  // "[json.exception.parse_error.101] parse error at line ..."
            // Cuts off the library's bracketed error name and keeps the readable part.
            throw ContentError(fmt::format("{}: {}", file, what.substr(what.find("] ") + 2)));
        }
    }

    static Node Build(const nlohmann::ordered_json& value, const std::string& file, const std::string& path) {
        Node node{.place = path.empty() ? file : file + ": " + path};
        if (value.is_boolean()) {
            node.kind = Kind::Bool;
            node.number = value.get<bool>();
        } else if (value.is_number()) {
            node.kind = Kind::Number;
            node.number = value.get<double>();
        } else if (value.is_string()) {
            node.kind = Kind::Text;
            node.text = value.get<std::string>();
        } else if (value.is_structured()) {
            node.kind = value.is_array() ? Kind::List : Kind::Record;
            for (const auto& entry : value.items()) {
                // For a list, the key is the index as text, which gives paths such as
                // "/children/2/pos".
                Json child(Build(entry.value(), file, path + "/" + entry.key()));
                if (value.is_array())
                    node.items.push_back(std::move(child));
                else
                    node.members.emplace_back(entry.key(), std::move(child));
            }
        }
        return node;
    }
};

Json::Json(Node value) : node(std::make_shared<Node>(std::move(value))) {}

Json Json::Parse(std::string_view text, const std::string& file) {
    return Json(Builder::Build(Builder::Parse(text, file), file, ""));
}

Json Json::ParseLoosely(const std::string& text, const std::string& place) {
    // Here comments are not accepted, so a text that contains one stays plain text.
    if (!nlohmann::ordered_json::accept(text)) return Json(Node{.kind = Kind::Text, .place = place, .text = text});
    Json json = Parse(text, place);
    // Typing 12 gives a number whose Text is "12". A quoted JSON string keeps its unquoted content
    // instead.
    if (!json.Is(Kind::Text)) json.node->text = text;
    return json;
}

Json Json::MakeList(std::vector<Json> items, std::string place) {
    return Json(Node{.kind = Kind::List, .place = std::move(place), .items = std::move(items)});
}

Json Json::MakeRecord(std::vector<Member> members, std::string place) {
    return Json(Node{.kind = Kind::Record, .place = std::move(place), .members = std::move(members)});
}

const Json::Node& Json::Expect(Kind kind) const {
    // Indexed by Kind, so the order must match that enumeration.
    static constexpr std::array names{"null", "true or false", "a number", "a text", "a list [...]", "a record {...}"};
    if (!Is(kind)) Fail(fmt::format("expected {}", names[static_cast<std::size_t>(kind)]));
    return *node;
}

bool Json::Is(Kind kind) const { return node->kind == kind; }
bool Json::Bool() const { return Expect(Kind::Bool).number != 0; }
double Json::Number() const { return Expect(Kind::Number).number; }
// Text kept by ParseLoosely is answered whatever the kind. If it is empty, Expect decides: an
// empty text is fine, any other kind throws.
const std::string& Json::Text() const { return node->text.empty() ? Expect(Kind::Text).text : node->text; }
const std::vector<Json>& Json::Items() const { return Expect(Kind::List).items; }
const std::vector<Json::Member>& Json::Members() const { return Expect(Kind::Record).members; }
const std::string& Json::Place() const { return node->place; }
// Const applies to the handle, not the node, so a value cached through one copy is seen by all the
// others.
std::any& Json::Built() const { return node->built; }

int Json::Int() const {
    const double number = Number();
    using Limits = std::numeric_limits<int>;
    // 2.0 passes as 2, while 2.5 fails. The range is checked before the cast, which would be
    // undefined outside it.
    if (number != std::trunc(number)) Fail("expected a whole number");
    if (number < Limits::min() || number > Limits::max())
        Fail(fmt::format("expected a whole number from {} to {}", Limits::min(), Limits::max()));
    return static_cast<int>(number);
}

// Searches in written order. A member whose value is null counts as found; a null pointer means
// that the key is absent.
const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, value] : Members())
        if (name == key) return &value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

Json Json::With(const std::string& key, Json value) const {
    // Copies the list of members but shares their nodes, so the original record stays as it was. A
    // replaced member keeps its position, and a new one goes last.
    auto members = Members();
    const auto old = std::ranges::find(members, key, &Member::first);
    if (old == members.end())
        members.emplace_back(key, std::move(value));
    else
        old->second = std::move(value);
    return MakeRecord(std::move(members), Place());
}

void Json::Fail(std::string_view why) const { throw ContentError(fmt::format("{}: {}", Place(), why)); }

}  // namespace engine
