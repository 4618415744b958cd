/*
 * Finds the buff catalogue and looks up its entries: `OnStart` registers the component, and
 * `Singleton` searches the scene for callers that come earlier.
 */
#include "gameplay/actors/BuffConfig.h"

#include <algorithm>

#include "engine/scene/Scene.h"

using namespace engine;

BuffConfig* BuffConfig::Singleton() {
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!mSingleton) mSingleton = Scene::Find<BuffConfig>();
    return mSingleton;
}

void BuffConfig::Describe(Fields& fields) {
    fields("BuffStartLevel", BuffStartLevel)("ShowBuffWeight", ShowBuffWeight)("items", items);
}

void BuffConfig::OnStart() { Init(); }

const BuffItem* BuffConfig::GetBuff(BuffType type) const {
    const auto found = std::ranges::find(items, type, &BuffItem::type);
    return found == items.end() ? nullptr : &*found;
}
