/*
 * Parks scene objects in lists by lowercased name and hands back the one parked last. Parking,
 * popping and single destruction go through `ItemsOf`, which first drops entries that died while
 * parked, while the sweeps take the lists as they find them. Limits live in a dictionary of their
 * own, which `cleanAll` empties together with the pools.
 */
#include "framework/resources/InstanceObjectCache.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/core/DictionaryEx.h"
#include "framework/core/StringExtension.h"

using namespace engine;
using StringExtension::toLower;

namespace {

constexpr Vec3 ParkingPlace{50000, 50000, 50000};

}  // namespace

// An unknown name gets an empty list here. Later insertions for other names leave the returned
// reference valid, since map nodes do not move.
InstanceObjectCache::Items& InstanceObjectCache::ItemsOf(std::string_view resName) {
    Items& items = itemDict[toLower(resName)];
    std::erase_if(items, [](const SceneObject* item) { return !item || item->IsDoomed(); });
    return items;
}

void InstanceObjectCache::BrakItem(SceneObject* item, std::string_view resName) {
    if (!item || resName.empty()) return;
    Items& items = ItemsOf(resName);
    // An object listed twice would later be popped for two users at once.
    if (std::find(items.begin(), items.end(), item) != items.end()) return;

    // With a limit of 200, the object that arrives while 200 are parked is the one destroyed.
    if (const int limit = GetObjectMaxCount(resName); std::ssize(items) >= limit) {
        Log::Error("destroy item;{} cache list count:{} max:{}", item->name, items.size(), limit);
        item->Destroy();
        return;
    }
    item->SetActive(false);
    item->SetPosition(ParkingPlace);
    items.emplace_back(item);
}

SceneObject* InstanceObjectCache::PopItem(std::string_view key) {
    Items& items = ItemsOf(key);
    if (items.empty()) return nullptr;
    SceneObject* item = items.back();
    items.pop_back();
    // An object that was switched on while parked keeps its position.
    if (!item->IsActiveSelf()) {
        item->SetPosition(Zero);
        item->SetActive(true);
    }
    return item;
}

void InstanceObjectCache::DestroyExistItem(SceneObject* item, std::string_view resName) {
    if (!item) return;
    std::erase(ItemsOf(resName), item);
    item->Destroy();
}

int InstanceObjectCache::GetCurCount(std::string_view resName) const {
    const auto items = itemDict.find(toLower(resName));
    // A const method cannot prune the list, so empty references are left out of the count instead.
    // `find` avoids adding a list for an unknown name.
    return items == itemDict.end() ? 0 : static_cast<int>(std::ranges::count_if(items->second, &Ref<SceneObject>::Get));
}

void InstanceObjectCache::SetObjectMaxCount(std::string_view resName, int count) {
    DictionaryEx::AddIfNotExist(&maxCountDict, toLower(resName), count);
}

int InstanceObjectCache::GetObjectMaxCount(std::string_view resName) const {
    return DictionaryEx::Get(&maxCountDict, toLower(resName), maxCount);
}

void InstanceObjectCache::DestroyLast(Items& items, std::size_t count) {
    // Takes from the end, the most recently parked first. An empty reference uses up one of
    // `count` too.
    for (; count > 0 && !items.empty(); --count) {
        SceneObject* item = items.back();
        items.pop_back();
        if (item) item->DestroyNow();
    }
}

void InstanceObjectCache::cleanAll() {
    for (auto& [name, items] : itemDict) DestroyLast(items, items.size());
    ResetMaxCount();
}

void InstanceObjectCache::clearSomeObj() {
    // Of 12 objects 12 / 5 + 1 = 3 go; a single one gives 0 + 1, so its list is emptied.
    for (auto& [name, items] : itemDict) DestroyLast(items, items.size() / 5 + 1);
}

void InstanceObjectCache::clearSomeHeroObj() {
    constexpr int callsPerSweep = 4;
    // The counter runs 1, 2, 3, 0, and the sweep happens at 0.
    clearHeroFlag = (clearHeroFlag + 1) % callsPerSweep;
    if (clearHeroFlag != 0) return;
    for (auto& [name, items] : itemDict) {
        if (items.size() != 1) continue;
        if (items[0] && toLower(items[0]->name).find("hero") != std::string::npos) items[0]->DestroyNow();
        items.clear();
    }
}
