/*
 * Keeps the running buffs as copies of catalogue entries, each stamped with its end time, and
 * reports changes through the event dispatcher. Lookups go by kind, and `AddBuff` refuses a kind
 * already present, which keeps the kinds unique. An expired buff stays in the list until
 * `CheckBuffIsEnd` runs.
 */
#include "gameplay/actors/BuffList.h"

#include <algorithm>

#include "framework/core/EventDispatcher.h"
#include "framework/core/WeightedDraw.h"
#include "framework/tuning/FileTime.h"
#include "framework/tuning/Tools.h"
#include "gameplay/actors/BuffConfig.h"

void BuffList::AddBuff(BuffType type) {
    const BuffConfig* catalogue = BuffConfig::Singleton();
    const BuffItem* offer = catalogue ? catalogue->GetBuff(type) : nullptr;
    // A second buff of a running kind is dropped and does not extend the first. A duration of zero
    // or less counts as no offer.
    if (ContainBuff(type) || !offer || offer->time <= 0) return;
    items.emplace_back(*offer).endTime = FileTime::After(offer->time);
    EventDispatcher::Singleton().DispatchEvent(EventID::OnAddBuff, type);
}

void BuffList::RemoveBuff(BuffType type) {
    const auto found = std::ranges::find(items, type, &BuffItem::type);
    if (found == items.end()) return;
    // Erased before the event goes out, so listeners that query the list find the buff gone.
    items.erase(found);
    EventDispatcher::Singleton().DispatchEvent(EventID::OnRemoveBuff, type);
}

void BuffList::CheckBuffIsEnd() {
    std::erase_if(items, [](const BuffItem& buff) { return Tools::GetRemainTime(buff.endTime) <= 0; });
}

void BuffList::DispathAllBuff() const {
    const auto running = items;  // A listener may end one.
    for (const BuffItem& buff : running) EventDispatcher::Singleton().DispatchEvent(EventID::OnAddBuff, buff.type);
}

const BuffItem* BuffList::GetBuffItem(BuffType type) const {
    const auto found = std::ranges::find(items, type, &BuffItem::type);
    return found == items.end() ? nullptr : &*found;
}

const BuffItem* BuffList::GetRandomBuff() const {
    const BuffConfig* catalogue = BuffConfig::Singleton();
    if (!catalogue) return nullptr;
    std::vector<const BuffItem*> candidates;
    for (const BuffItem& buff : catalogue->items)
        if (!ContainBuff(buff.type)) candidates.push_back(&buff);
    // The draw gives an index into `candidates`, whose pointers lead into the catalogue, so the
    // result carries no end time.
    return candidates.empty() ? nullptr : candidates[WeightedDraw(candidates, &BuffItem::weight)];
}
