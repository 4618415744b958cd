#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

/// One family of pools: parked objects by name, last in, first out. Names match without regard to case.
class InstanceObjectCache {
public:
    int maxCount = 200;  ///< The limit of a name that has none of its own.

    /// Parks an object: switched off and far away. A full pool destroys it instead.
    void BrakItem(engine::SceneObject* item, std::string_view resName);
    /// The object parked last, switched on at the world's origin; nothing when none is parked.
    engine::SceneObject* PopItem(std::string_view key);
    void DestroyExistItem(engine::SceneObject* item, std::string_view resName);

    int GetCurCount(std::string_view resName) const;
    bool contains(std::string_view key) const { return GetCurCount(key) > 0; }

    /// A name keeps the first limit it is given.
    void SetObjectMaxCount(std::string_view resName, int count);
    int GetObjectMaxCount(std::string_view resName) const;
    void ResetMaxCount() { maxCountDict.clear(); }

    void cleanAll();
    /// Destroys a fifth of each name's objects, and one more.
    void clearSomeObj();
    /// Every fourth call empties the names that hold one object, destroying it if it is a "hero".
    void clearSomeHeroObj();

private:
    using Items = std::vector<engine::Ref<engine::SceneObject>>;

    /// The name's list, without the objects that were destroyed while parked.
    Items& ItemsOf(std::string_view resName);
    static void DestroyLast(Items& items, std::size_t count);

    std::map<std::string, int> maxCountDict;
    std::map<std::string, Items> itemDict;
    int clearHeroFlag = 0;
};
