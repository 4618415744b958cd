#pragma once

#include <array>
#include <vector>

struct t_slotGroupBean;
struct t_slotIconBean;

/// The rules of the slot machine: which tier a spin wins, what that pays, and which symbols show it.
/// Tier 0 is a loss; tier n is three of the n-th symbol on the pay row.
class SlotOutcome {
public:
    static constexpr int ReelCount = 3;
    static constexpr int RowCount = 4;  ///< Counted in the order in which they roll in once a reel is stopping.
    static constexpr int PayRow = 1;
    static constexpr int SymbolCount = 4;
    static constexpr int Loss = 0;

    /// From row 1 of the `slotGroup` table.
    SlotOutcome();

    /// Decides a spin whose prize has to fit into `room` green coins. A tier that `DebugTool` forces is used up.
    void Draw(int room);
    int CalulateReward(int room) const;

    int RewardIndex() const { return rewardIndex; }
    /// The symbol for a cell that rolls in; nothing when it is to keep the one it has.
    const t_slotIconBean* IconAt(int reel, int row) const;
    const std::vector<const t_slotIconBean*>& Icons() const { return icons; }

    /// In green coins.
    static int PrizeOf(int tier);

private:
    void RandomResultList(int index);
    int RandomSymbol() const;
    int PayRowSymbol(int reel) const;

    const t_slotGroupBean* rewardConfig;
    std::vector<const t_slotIconBean*> icons;
    int rewardIndex = Loss;
    int noRewardFirstIndex = 1;  ///< In a loss, the first reel's symbol, which the others avoid.
    std::array<std::array<int, RowCount>, ReelCount> result{};
};
