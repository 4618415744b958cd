/*
 * Settles a spin before the reels show it: `Draw` fixes the tier first, then the symbols that go
 * with it, and `IconAt` turns both into icons as the cells roll in. `Draw` therefore has to come
 * first in each spin. The amount of a win comes from another table, through `PrizeOf`.
 */
#include "screens/slot/SlotOutcome.h"

#include <algorithm>
#include <span>

#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "framework/core/WeightedDraw.h"
#include "framework/tuning/DebugTool.h"

using namespace engine;

namespace {

constexpr int GroupRow = 1;
/// The green coins that must still fit for the tiers 1, 2 and 3 to be drawn.
constexpr std::array RoomNeeded{1, 5, 10};

}  // namespace

SlotOutcome::SlotOutcome() : rewardConfig(GameDataManager::Instance().t_slotGroupContainer.GetBean(GroupRow)) {
    if (!rewardConfig) return;
    // The order is that of the icon table, not of `m_iconList`, and it decides which symbol stands
    // for which tier.
    for (const t_slotIconBean& icon : GameDataManager::Instance().t_slotIconContainer.list)
        if (std::ranges::count(rewardConfig->m_iconList, icon.m_t_id) > 0) icons.push_back(&icon);
}

void SlotOutcome::Draw(int room) {
    int& forced = DebugTool::Singleton()->testRewardId;
    const bool isForced = forced >= Loss && forced <= SymbolCount;
    rewardIndex = isForced ? std::exchange(forced, DebugTool::NoTestReward) : CalulateReward(room);
    // With fewer icons a tier could lack its symbol, so even a forced win becomes a loss.
    if (icons.size() < SymbolCount) {
        Log::Error("slot spin lost: slotGroup row {} has {} of {} icons", GroupRow, icons.size(), SymbolCount);
        rewardIndex = Loss;
    }
    RandomResultList(PayRow);
    noRewardFirstIndex = RandomSymbol();
    Log::Error("奖励 id：{} norewardIndex: {}", rewardIndex, noRewardFirstIndex);
}

int SlotOutcome::CalulateReward(int room) const {
    // Room 7 reaches the thresholds 1 and 5, so `tiers` is 3 and the weights of tiers 0 to 2 take
    // part; room 0 leaves only the loss.
    const auto tiers = 1 + std::ranges::count_if(RoomNeeded, [room](int needed) { return room >= needed; });
    if (!rewardConfig || std::ssize(rewardConfig->m_weight) < tiers) {
        Log::Error("slot spin lost: slotGroup row {} is missing or has too few weights", GroupRow);
        return Loss;
    }
    return WeightedDraw(std::span(rewardConfig->m_weight).first(tiers));
}

void SlotOutcome::RandomResultList(int index) {
    for (auto& reel : result)
        for (int row = 0; row < RowCount; ++row) reel[row] = row == index ? rewardIndex : RandomSymbol();
}

int SlotOutcome::RandomSymbol() const { return Random().Int(0, std::min<int>(SymbolCount, icons.size())); }

int SlotOutcome::PayRowSymbol(int reel) const {
    if (rewardIndex != Loss) return rewardIndex - 1;
    if (reel == 0) return noRewardFirstIndex;
    const int symbol = RandomSymbol();
    if (symbol != noRewardFirstIndex) return symbol;
    // The draw hit the first reel's symbol, so a neighbour replaces it: of four icons, 1 becomes
    // 2, and 3 becomes 2 as well.
    return symbol + 1 < std::min<int>(SymbolCount, icons.size()) ? symbol + 1 : symbol - 1;
}

const t_slotIconBean* SlotOutcome::IconAt(int reel, int row) const {
    if (reel >= ReelCount || row < 0 || row >= RowCount) return nullptr;
    // In the pay row `result` holds the tier, not a symbol, so that row is worked out separately.
    const int symbol = row == PayRow ? PayRowSymbol(reel) : result[reel][row];
    return symbol >= 0 && symbol < std::ssize(icons) ? icons[symbol] : nullptr;
}

int SlotOutcome::PrizeOf(int tier) {
    const t_slotRewardBean* row = GameDataManager::Instance().t_slotRewardContainer.GetBean(tier);
    const auto prize = row && !row->m_reward.count.empty() ? ParseNumber<int>(row->m_reward.count[0]) : std::nullopt;
    if (!prize) Log::Error("slotReward row {} has no readable count, so it pays nothing", tier);
    return prize.value_or(0);
}
