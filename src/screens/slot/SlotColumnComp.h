#pragma once

#include <vector>

#include "engine/ui/List.h"
#include "screens/slot/SlotConfig.h"
#include "screens/slot/SlotItemComp.h"

class SlotTableComp;
struct t_slotIconBean;

enum class SlotColumnState { ready, rolling, slow, end };

/// One reel: a looping list that winds up, rolls with blurred random icons, and eases to a stop three rows on.
///
/// The stop counts its rows from the row boundary nearest to where a cell came in. That is the right boundary only if
/// no frame moves the reel by half a cell, so cells have to be more than twice `LongestStep` high.
class SlotColumnComp : public engine::Tracked {
public:
    /// Gives a cell that comes into view after the stop its icon. The first such cell is row 0.
    using ResultAction = engine::Delegate<void(int reel, SlotItemComp& cell, int row)>;
    using Icons = std::vector<const t_slotIconBean*>;

    static constexpr int ItemCount = 100;
    static constexpr float LongestStep = 100;  ///< UI units in one frame.

    SlotColumnComp(SlotTableComp& table, engine::ui::List& list, const SlotConfig& config, int number);

    void SetSlotConfig(const SlotConfig& config) { cfg = config; }
    void SetIconList(const Icons& icons);

    void StartRoll();
    /// The stop begins when the next cell comes into view. Only a rolling reel can be stopped.
    void Stop();
    void CancelTween() { list->CancelTweens(); }
    /// Jumps that many rows on, and gives the new scroll position.
    float ScrollRows(int rows);
    SlotColumnState State() const { return state; }

    ResultAction onResultData;
    engine::Delegate<void(int reel)> onColumnEnd;

private:
    void UpdateList();
    void SetRandomIcon(SlotItemComp& cell, bool isBlur) const;
    void LoopMove();
    void HandleStartData();
    void onRenderItem(int index, engine::ui::Panel& row);
    void StopTest(int index);
    void HandleEndItemData(SlotItemComp& cell, int row) const {
        cell.isResult = true;
        onResultData(zhouIndex, cell, row);
    }
    void HandleStopData();
    float RowPitch() const { return itemHeight + list->LineGap(); }
    engine::Tween& ScrollTo(float position, float seconds);

    engine::Ref<SlotTableComp> tablel;
    engine::Ref<engine::ui::List> list;
    SlotConfig cfg;
    int zhouIndex;  ///< The reel's number, from the left.
    Icons iconList;
    std::vector<SlotItemComp> items;
    float itemHeight = 0;

    SlotColumnState state = SlotColumnState::ready;
    bool isStop = false;
    bool isDoingStop = false;
    int StartIndex = 0;  ///< The item that came into view first after the stop.
};
