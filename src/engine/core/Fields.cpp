/*
 * Holds the untemplated part of reading records: the overloads for basic values and the check for
 * unknown keys. While a record describes itself, Take collects each name it asks for, and
 * RejectUnknown then compares the record's keys with that list.
 */
#include "engine/core/Fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

template <glm::length_t N>
void ReadVector(const Json& json, glm::vec<N, float>& vector) {
    const bool isUniform = json.Is(Json::Kind::Number);
    // The kind is tested first because Items would throw for a single number.
    if (!isUniform && json.Items().size() != N) json.Fail(fmt::format("expected {} numbers", N));
    for (int axis = 0; axis < N; ++axis) vector[axis] = Read<float>(isUniform ? json : json.Items()[axis]);
}

}  // namespace

const Json* Fields::Take(std::string_view name) {
    // Noted even when the key is absent, since the list also serves as the known names in the
    // error. Only a view is kept, so the name's characters must outlive this object.
    names.push_back(name);
    return json.Find(name);
}

void Fields::RejectUnknown() const {
    for (const auto& [key, value] : json.Members())
        if (std::ranges::find(names, key) == names.end()) FailUnknownName(value, "field", key, names);
}

void FailUnknownName(const Json& json, std::string_view what, std::string_view name,
                     std::span<const std::string_view> known) {
    json.Fail(fmt::format("unknown {} \"{}\" (known: {})", what, name, fmt::join(known, ", ")));
}

void ReadValue(const Fields&, const Json& json, bool& value) { value = json.Bool(); }
void ReadValue(const Fields&, const Json& json, int& value) { value = json.Int(); }
void ReadValue(const Fields&, const Json& json, double& value) { value = json.Number(); }
void ReadValue(const Fields&, const Json& json, std::string& value) { value = json.Text(); }
void ReadValue(const Fields&, const Json& json, Vec2& value) { ReadVector(json, value); }
void ReadValue(const Fields&, const Json& json, Vec3& value) { ReadVector(json, value); }
// Being no template, this overload wins over the one for any optional, so a written null arrives
// as a Json of kind Null and not as an empty optional.
void ReadValue(const Fields&, const Json& json, std::optional<Json>& value) { value = json; }

void ReadValue(const Fields&, const Json& json, float& value) {
    // Checked before the cast, because converting a double beyond the range of float is undefined.
    if (std::abs(json.Number()) > std::numeric_limits<float>::max()) json.Fail("the number is too large");
    value = static_cast<float>(json.Number());
}

}  // namespace engine
