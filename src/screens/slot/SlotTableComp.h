#pragma once

#include <deque>

#include "screens/slot/SlotColumnComp.h"

enum class SlotTableState { ready, rolling, slow, end };

/// The reels of a machine: starts and stops them, and reports when all stand still.
class SlotTableComp : public engine::Tracked {
public:
    /// Each child of `listRow` is a reel, with a list named "columnList". A layout that lacks them is a `ContentError`.
    SlotTableComp(engine::ui::List& listRow, const SlotConfig& config);

    void SetIconList(const SlotColumnComp::Icons& icons);
    void SetResultAction(const SlotColumnComp::ResultAction& action);
    void SetOnColumnEnd(const engine::Delegate<void(int reel)>& action);
    /// It runs once a spin.
    void SetOnAllEnd(engine::Action action) { onAllEnd = std::move(action); }

    // The reels follow one another by `interval` seconds. An index outside the reels is ignored.
    void StartRoll(float interval);
    void StartRollAt(int index, float interval);
    /// Does nothing when no spin is running.
    void Stop(float interval);
    void StopAt(int index, float interval);

    void RecieveColumnEnd();

    std::deque<SlotColumnComp>& Reels() { return items; }

private:
    void InitList(engine::ui::List& listRow, const SlotConfig& config);
    void InTurn(int index, float interval, void (SlotColumnComp::*step)());
    void HandleSlotEnd();

    SlotTableState state = SlotTableState::ready;
    std::deque<SlotColumnComp> items;
    engine::Action onAllEnd;
    engine::Delegate<void(int reel)> onColumnStop;  ///< Nothing sets it: each reel has its own `onColumnEnd`.
};
