/*
 * Keeps the save as a list of key and text pairs in memory. `Save` stamps the time and writes the
 * list as one JSON text to `Preferences`; `Load` reads it back through `parseData`, which checks
 * the whole document before it touches the list. When the stored text fails, `Load` tries the
 * value from `Preferences::Earlier` and sets the damaged text aside.
 */
#include "data/player/ArchiveManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

using namespace engine;
using nlohmann::json;

namespace {

// User "999999" gives "999999_allcfg_raw". Another suffix would leave existing saves unfound.
std::string KeyOf(const std::string& userId) { return userId + "_allcfg_raw"; }

// Null passes like an absent member, so such a pair does not condemn the document; `parseData`
// merely skips it.
bool IsTextOrAbsent(const json& pair, const char* name) {
    const auto member = pair.find(name);
    return member == pair.end() || member->is_string() || member->is_null();
}

/// The document as the file holds it; a value of the other kind, as a number. Empty when there is none.
std::string DocumentText(const PreferenceFile::Value* value) {
    // A stored number 5 becomes "5", which `parseData` refuses because it is no object, so `Load`
    // treats it as damaged.
    if (!value) return {};
    const auto* text = std::get_if<std::string>(value);
    return text ? *text : std::to_string(std::get<int>(*value));
}

std::string DamagedNote(const std::string& key) {
    return fmt::format(" The damaged text is kept as \"{}_damaged\".", key);
}

bool IsPair(const json& pair) {
    return pair.is_object() && IsTextOrAbsent(pair, "key") && IsTextOrAbsent(pair, "value");
}

}  // namespace

std::string ArchiveManager::Get(std::string_view key, std::string_view defaultValue) const {
    const auto found = std::ranges::find(valuesMap, key, &KeyValuePair::key);
    return found == valuesMap.end() ? std::string(defaultValue) : found->value;
}

// Replaces in place, so a key occurs once and keeps its position; `Get` can therefore stop at the
// first match.
void ArchiveManager::Set(std::string_view key, std::string value) {
    const auto found = std::ranges::find(valuesMap, key, &KeyValuePair::key);
    if (found == valuesMap.end())
        valuesMap.push_back({std::string(key), std::move(value)});
    else
        found->value = std::move(value);
}

void ArchiveManager::Save(const std::string& userId) {
    const auto now = std::chrono::round<std::chrono::seconds>(Clock::WallNow().time_since_epoch());
    // Set before the list is built, so the time is part of the document. It is in whole seconds,
    // rounded to the nearest: 12.6 becomes 13.
    Set("saveTime", std::to_string(now.count()));

    json list = json::array();
    for (const auto& [key, value] : valuesMap) list.push_back({{"key", key}, {"value", value}});
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw and nothing would be stored.
    Preferences::SetString(KeyOf(userId), json{{"list", list}}.dump(-1, ' ', false, json::error_handler_t::replace));
}

void ArchiveManager::Load(const std::string& userId) {
    const std::string key = KeyOf(userId);
    const std::string stored = DocumentText(Preferences::Find(key));
    if (!stored.empty() && parseData(stored)) return;

    // Missing, of the other kind, or no document: the copy of the file before the last store may still hold one.
    const auto earlierValue = Preferences::Earlier().find(key);
    const bool hasEarlier = earlierValue != Preferences::Earlier().end();
    const std::string earlier = DocumentText(hasEarlier ? &earlierValue->second : nullptr);
    if (!earlier.empty() && parseData(earlier)) {
        // At once: the next store replaces the previous copy, which alone holds it now.
        Preferences::SetString(key, earlier);
        if (!stored.empty()) Preferences::SetString(key + "_damaged", stored);
        Log::Problem("The saved progress is {}, so the game goes on from the copy saved before it.{}",
                     stored.empty() ? "missing" : "damaged", stored.empty() ? "" : DamagedNote(key));
        return;
    }

    // The last copy that held progress is kept, for the same reason.
    const std::string& damaged = stored.empty() ? earlier : stored;
    // Both texts are empty, as at a first start: nothing is stored or reported.
    if (damaged.empty()) return;
    Preferences::SetString(key + "_damaged", damaged);
    Log::Problem("The saved progress {}, so the game starts anew.{}",
                 stored.empty() ? "is missing and the copy saved before it is damaged" : "is damaged",
                 DamagedNote(key));
}

// With exceptions off, bad JSON comes back as a discarded value, which is no object. A missing
// "list" is added as null by the lookup and fails the array test.
bool ArchiveManager::parseData(std::string_view text) {
    json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return false;
    json& list = document["list"];
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), IsPair)) return false;

    // Only after all checks, so a refused text leaves the entries alone. An empty list is valid
    // and leaves none; of two pairs with the same key, the later value wins.
    Clear();
    for (json& pair : list)
        if (pair["key"].is_string() && pair["value"].is_string()) Set(pair["key"].get<std::string>(), pair["value"]);
    return true;
}
