/*
 * Drives one reel by tweens on its list's scroll position. StartRoll winds back and hands over to
 * LoopMove, which scrolls every frame until Stop raises a flag. The next cell that the list has
 * drawn then runs StopTest, which swaps the endless tween for one that ends on a row boundary.
 * Cells drawn from there on get their icons through onResultData, and HandleStopData reports the
 * end.
 */
#include "screens/slot/SlotColumnComp.h"

#include <fmt/core.h>

#include "data/tables/beans/t_slotIconBean.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "screens/slot/SlotTableComp.h"

using namespace engine;

namespace {

constexpr int FirstItemShown = 2;
constexpr float WindUpSeconds = 0.3f;
constexpr float RollSpeed = 2000;  ///< UI units a second.
constexpr int StoppingRows = 3;
constexpr float StoppingSecondsPerRow = 0.6f;

}  // namespace

SlotColumnComp::SlotColumnComp(SlotTableComp& table, ui::List& list, const SlotConfig& config, int number)
    : tablel(table), list(list), cfg(config), zhouIndex(number) {
    UpdateList();
}

void SlotColumnComp::UpdateList() {
    for (int i = 0; i < list->ChildCount(); ++i) {
        ui::Panel* cell = list->Row(i);
        if (!cell) list->Missing(fmt::format("cell {}", i), "is no panel");
        items.emplace_back(*cell, i, cfg.package);
        itemHeight = cell->Size().y;
    }
    // The height is still 0 when the list has no children, so this also catches an empty list.
    if (itemHeight <= 2 * LongestStep)
        list->Missing("cells", fmt::format("are missing, or not more than {} high", 2 * LongestStep));
    // The cells have to be collected before this, because onRenderItem looks them up by the number
    // in their user data.
    list->SetVirtualLoop({this, &SlotColumnComp::onRenderItem});
    list->SetItemCount(ItemCount);
    list->ScrollToView(FirstItemShown);
}

void SlotColumnComp::SetIconList(const Icons& icons) {
    iconList = icons;
    for (SlotItemComp& cell : items) SetRandomIcon(cell, false);
}

void SlotColumnComp::SetRandomIcon(SlotItemComp& cell, bool isBlur) const {
    if (iconList.empty()) return;
    const t_slotIconBean& icon = *iconList[Random().Int(0, static_cast<int>(iconList.size()))];
    // An icon whose blurred name is empty or "0" rolls with its sharp picture.
    const bool hasBlur = !icon.m_blurIcon.empty() && icon.m_blurIcon != "0";
    cell.SetIcon(icon.m_package, isBlur && hasBlur ? icon.m_blurIcon : icon.m_icon);
}

Tween& SlotColumnComp::ScrollTo(float position, float seconds) {
    CancelTween();
    return Tweens::Value(list->ScrollPosition(), position, seconds, {list.Get(), &ui::List::SetScrollPosition})
        .BindTo(list);
}

float SlotColumnComp::ScrollRows(int rows) {
    list->ScrollBy(RowPitch() * rows * cfg.moveDir);
    return list->ScrollPosition();
}

void SlotColumnComp::StartRoll() {
    for (SlotItemComp& cell : items) cell.isResult = false;
    if (cfg.startBack <= 0) {
        LoopMove();
        return;
    }
    // Against the rolling direction: with cells 250 high, a startBack of 0.8 and a moveDir of -1,
    // the position first rises by 200.
    const float woundUp = list->ScrollPosition() - cfg.startBack * itemHeight * cfg.moveDir;
    ScrollTo(woundUp, WindUpSeconds).WithEase(Ease::OutQuad).OnComplete({this, &SlotColumnComp::LoopMove});
}

void SlotColumnComp::HandleStartData() {
    isDoingStop = false;
    isStop = false;
    state = SlotColumnState::rolling;
}

void SlotColumnComp::LoopMove() {
    HandleStartData();
    CancelTween();
    const auto roll = [this](float) {
        // At 60 frames a second a step is about 33 units. From 0.05 seconds a frame the cap of 100
        // holds, and the reel slows down instead of skipping past cells.
        list->ScrollBy(std::min(RollSpeed * Clock::Delta(), LongestStep) * cfg.moveDir);
    };
    // The tween's value is not used; it only calls `roll` every frame until CancelTween ends it.
    Tweens::Value(0, 1, 1, {this, roll}).Repeat(Tween::Endless).BindTo(list);
}

void SlotColumnComp::Stop() {
    // During the wind-up the state is not yet rolling, so a stop asked for then is dropped.
    if (state == SlotColumnState::rolling) isStop = true;
}

void SlotColumnComp::onRenderItem(int index, ui::Panel& row) {
    SlotItemComp& cell = items.at(row.data);
    if (!isStop) {
        SetRandomIcon(cell, state == SlotColumnState::rolling);
        return;
    }
    StopTest(index);
    // Rows count up as the indices fall, across the wrap too: with StartIndex 2, index 2 is row 0,
    // index 0 is row 2 and index 99 is row 3.
    HandleEndItemData(cell, (StartIndex - index + ItemCount) % ItemCount);
}

void SlotColumnComp::StopTest(int index) {
    // Only the first cell after the stop starts the final tween; the later ones just get their
    // result.
    if (std::exchange(isDoingStop, true)) return;
    StartIndex = index;
    state = SlotColumnState::slow;

    const float from = list->ScrollPosition();
    // With a pitch of 250, no gap, a moveDir of -1 and a start at 1010, the nearest boundary is
    // row 4 and the end is row 1, at 250. That is 760 units, or 1.824 seconds.
    const float endPosY = RowPitch() * (std::nearbyint(from / RowPitch()) + StoppingRows * cfg.moveDir);
    const float dis = std::abs(endPosY - from);
    const float seconds = dis / itemHeight * StoppingSecondsPerRow;
    Log::Error("{} - {} time:{} local:{}", static_cast<int>(from), static_cast<int>(endPosY), seconds, dis);
    ScrollTo(endPosY, seconds).WithEase(Ease::OutBack).OnComplete({this, &SlotColumnComp::HandleStopData});
}

void SlotColumnComp::HandleStopData() {
    // Set before the reports, so that a receiver that asks for State() already gets the end.
    state = SlotColumnState::end;
    onColumnEnd(zhouIndex);
    if (tablel) tablel->RecieveColumnEnd();
}
