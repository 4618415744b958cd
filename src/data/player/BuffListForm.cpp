#include "data/player/BuffListForm.h"

#include <nlohmann/json.hpp>

#include "gameplay/actors/BuffList.h"

namespace {

/// Leaves `field` as it is when the member is absent; false when the member is no number that fits.
template <class Number>
bool ReadMember(const nlohmann::json& item, const char* name, Number& field) {
    const auto member = item.find(name);
    if (member == item.end()) return true;
    const auto number = member->is_number() ? engine::ParseNumber<Number>(member->dump()) : std::nullopt;
    if (number) field = *number;
    return number.has_value();
}

std::optional<BuffItem> ReadItem(const nlohmann::json& item) {
    if (!item.is_object()) return {};
    BuffItem buff;
    int type = static_cast<int>(buff.type);
    const bool isRead = ReadMember(item, "value", buff.value) && ReadMember(item, "type", type) &&
                        ReadMember(item, "time", buff.time) && ReadMember(item, "endTime", buff.endTime) &&
                        ReadMember(item, "weight", buff.weight);
    buff.type = BuffType{type};
    return isRead ? std::optional(buff) : std::nullopt;
}

}  // namespace

std::string SaveText::Form<BuffList>::Write(const BuffList& buffs) {
    // The members in the order of the format, and floats kept as floats, so that 1.5 reads "1.5". A number that JSON
    // cannot hold is written as null, which costs that buff alone at the next load.
    using Json =
        nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
    Json items = Json::array();
    for (const BuffItem& buff : buffs.items) {
        items.push_back({{"value", buff.value},
                         {"type", static_cast<int>(buff.type)},
                         {"time", buff.time},
                         {"endTime", buff.endTime},
                         {"weight", buff.weight}});
    }
    return Json{{"items", items}}.dump();
}

std::optional<BuffList> SaveText::Form<BuffList>::Read(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) return {};

    BuffList buffs;
    for (const auto& item : *items)
        if (const auto buff = ReadItem(item); buff && !buffs.ContainBuff(buff->type)) buffs.items.push_back(*buff);
    return buffs;
}
