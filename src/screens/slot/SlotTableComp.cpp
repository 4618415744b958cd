/*
 * Passes orders on to the reels one after another and keeps one state for the whole machine. That
 * state decides whether a stop is accepted and lets the end of a spin be reported once, after the
 * last reel has come to rest.
 */
#include "screens/slot/SlotTableComp.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

SlotTableComp::SlotTableComp(ui::List& listRow, const SlotConfig& config) { InitList(listRow, config); }

void SlotTableComp::InitList(ui::List& listRow, const SlotConfig& config) {
    for (int i = 0; i < listRow.ChildCount(); ++i) {
        const ui::Panel* reel = listRow.Row(i);
        // `Missing` has to leave by an exception, as the next line uses `reel`.
        if (!reel) listRow.Missing(fmt::format("reel {}", i), "is no panel");
        items.emplace_back(*this, reel->Need<ui::List>("columnList"), config, i);
    }
    if (items.empty()) listRow.Missing("reels", "are missing");
}

void SlotTableComp::SetIconList(const SlotColumnComp::Icons& icons) {
    for (SlotColumnComp& reel : items) reel.SetIconList(icons);
}

void SlotTableComp::SetResultAction(const SlotColumnComp::ResultAction& action) {
    for (SlotColumnComp& reel : items) reel.onResultData = action;
}

void SlotTableComp::SetOnColumnEnd(const Delegate<void(int)>& action) {
    for (SlotColumnComp& reel : items) reel.onColumnEnd = action;
}

void SlotTableComp::StartRoll(float interval) {
    state = SlotTableState::rolling;
    for (int i = 0; i < std::ssize(items); ++i) StartRollAt(i, interval);
}

void SlotTableComp::Stop(float interval) {
    // A stop that comes before the first spin or after the end of one is dropped here; a second
    // one during a spin is passed on.
    if (state != SlotTableState::rolling && state != SlotTableState::slow) return;
    state = SlotTableState::slow;
    for (int i = 0; i < std::ssize(items); ++i) StopAt(i, interval);
}

void SlotTableComp::StartRollAt(int index, float interval) { InTurn(index, interval, &SlotColumnComp::StartRoll); }
void SlotTableComp::StopAt(int index, float interval) { InTurn(index, interval, &SlotColumnComp::Stop); }

void SlotTableComp::InTurn(int index, float interval, void (SlotColumnComp::*step)()) {
    if (index < 0 || index >= std::ssize(items)) return;
    // The call holds the reel's address until its turn comes, so reels must not be removed from
    // `items`. With an interval of 0.1, three reels act after 0, 0.1 and 0.2 seconds.
    const Action call{&items[index], step};
    if (interval > 0)
        Tweens::DelayedCall(index * interval, call);
    else
        call();
}

void SlotTableComp::RecieveColumnEnd() {
    if (std::ranges::count(items, SlotColumnState::end, &SlotColumnComp::State) == std::ssize(items)) HandleSlotEnd();
}

void SlotTableComp::HandleSlotEnd() {
    // The state changes before the callback runs, because the callback may start the next spin at
    // once. Set afterwards, it would overwrite `rolling`, and `Stop` would then ignore that spin.
    if (std::exchange(state, SlotTableState::end) != SlotTableState::end) onAllEnd();
}
