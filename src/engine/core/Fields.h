#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace engine {

class SceneObject;

/// Gives an enumeration's values the names that content uses. Next to the enumeration, declare
/// `constexpr auto NamesOf(Wrap) { return std::to_array<EnumName<Wrap>>({{"once", Wrap::Once}, ...}); }`.
template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

/// Fills a record from a JSON record. The record lists its fields once, in `void Describe(Fields&)`; a key that is not
/// in that list is an error that offers the list.
///
/// A field may be a flag, number, text, `Vec2`, `Vec3` (one number fills all axes), a named enumeration, a record with
/// its own `Describe`, a type with `static T FromJson(const Json&)`, an `optional<Json>`, or a vector, optional or
/// text-keyed map of these. `Component.h` adds `Ref`s and `Assets.h` adds shared assets, each by a `ReadValue`
/// overload.
class Fields {
public:
    /// `object` is what paths to other objects start from, when the record belongs to a component.
    explicit Fields(const Json& json, SceneObject* object = nullptr) : json(json), object(object) {}

    /// A field that keeps its value when the key is absent.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (const Json* member = Take(name)) Read(*member, value);
        return *this;
    }

    template <class T>
    Fields& Required(std::string_view name, T& value) {
        Take(name);
        Read(json[name], value);
        return *this;
    }

    /// A text field that has to read as a `Number` unless it is empty. It stays text, for those who read it late.
    template <class Number>
    Fields& NumberText(std::string_view name, std::string& text) {
        if (const Json* member = Take(name)) {
            Read(*member, text);
            if (!text.empty() && !ParseNumber<Number>(text)) {
                if constexpr (std::is_integral_v<Number>) {
                    using Limits = std::numeric_limits<Number>;
                    const auto wide = ParseNumber<double>(text);
                    if (wide && (*wide < Limits::min() || *wide > Limits::max()))
                        member->Fail(fmt::format("expected a whole number from {} to {}, or nothing", Limits::min(),
                                                 Limits::max()));
                }
                member->Fail(std::is_integral_v<Number> ? "expected a whole number or nothing"
                                                        : "expected a number or nothing");
            }
        }
        return *this;
    }

    /// For a rule that the values read so far must meet.
    void Check(bool isMet, std::string_view rule) const {
        if (!isMet) json.Fail(rule);
    }

    /// Call after the last field.
    void RejectUnknown() const;

    template <class T>
    void Read(const Json& from, T& value) const;

    SceneObject* Object() const { return object; }

private:
    const Json* Take(std::string_view name);

    const Json& json;
    SceneObject* object;
    std::vector<std::string_view> names;
};

/// Reads one whole value of any kind that a field may be.
template <class T>
T Read(const Json& json) {
    T value{};
    Fields(json).Read(json, value);
    return value;
}

[[noreturn]] void FailUnknownName(const Json& json, std::string_view what, std::string_view name,
                                  std::span<const std::string_view> known);

void ReadValue(const Fields&, const Json& json, bool& value);
void ReadValue(const Fields&, const Json& json, int& value);
void ReadValue(const Fields&, const Json& json, float& value);
void ReadValue(const Fields&, const Json& json, double& value);
void ReadValue(const Fields&, const Json& json, std::string& value);
void ReadValue(const Fields&, const Json& json, Vec2& value);
void ReadValue(const Fields&, const Json& json, Vec3& value);
void ReadValue(const Fields&, const Json& json, std::optional<Json>& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void ReadValue(const Fields&, const Json& json, Enum& value) {
    std::vector<std::string_view> known;
    for (const EnumName<Enum>& entry : NamesOf(value)) {
        value = entry.value;
        if (entry.name == json.Text()) return;
        known.push_back(entry.name);
    }
    FailUnknownName(json, "value", json.Text(), known);
}

template <class T>
void ReadValue(const Fields& fields, const Json& json, std::vector<T>& values) {
    values.clear();
    for (const Json& item : json.Items()) fields.Read(item, values.emplace_back());
}

template <class T>
void ReadValue(const Fields& fields, const Json& json, std::optional<T>& value) {
    value.reset();
    if (json.Is(Json::Kind::Null)) return;
    T read{};
    fields.Read(json, read);
    value = std::move(read);
}

template <class T, class Less>
void ReadValue(const Fields& fields, const Json& json, std::map<std::string, T, Less>& values) {
    for (const auto& [key, member] : json.Members()) fields.Read(member, values[key]);
}

template <class T>
void Fields::Read(const Json& from, T& value) const {
    if constexpr (requires { value = T::FromJson(from); }) {
        value = T::FromJson(from);
    } else if constexpr (requires(Fields & fields) { value.Describe(fields); }) {
        Fields fields(from, object);
        value.Describe(fields);
        fields.RejectUnknown();
    } else {
        ReadValue(*this, from, value);
    }
}

}  // namespace engine
