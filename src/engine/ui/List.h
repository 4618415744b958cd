#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Panel.h"

namespace engine::ui {

enum class ListLayout { Column, Row };

constexpr auto NamesOf(ListLayout) {
    return std::to_array<EnumName<ListLayout>>({{"column", ListLayout::Column}, {"row", ListLayout::Row}});
}

/// A scrolling panel whose children are rows of one size. A plain list has a row for each item. A virtual one has
/// only as many as can be in view, and hands each to its renderer, shown or not, when it comes to stand for an item.
class List final : public Panel {
public:
    using Renderer = Delegate<void(int index, Panel& row)>;

    List();

    /// A row was clicked, and is now the selected one.
    Handlers onClickItem;

    /// Starts with no items.
    void SetVirtual(Renderer itemRenderer);
    /// Virtual and endless in both directions, with exactly the rows that it has now.
    void SetVirtualLoop(Renderer itemRenderer);

    int ItemCount() const { return isVirtual ? itemCount : ChildCount(); }
    /// Of a virtual list, whose rows are then rendered anew. Safe from inside the renderer, as `Refresh` is.
    void SetItemCount(int count);
    /// Renders every row anew.
    void Refresh();
    /// The row that stands for an item; nothing when that has none at present.
    Panel* Row(int index) const;

    /// Appends a row to a plain list.
    Panel& AddItem();
    /// Keeps the rows of a plain list for `AddItem`.
    void ReturnItemsToPool();

    /// -1 for none.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index) { selectedIndex = index; }

    /// The space between two lines.
    float LineGap() const { return gap[Axis()]; }
    /// How far the rows have moved up, or left. That of a looping list has no bounds and never wraps.
    float ScrollPosition() const { return scroll; }
    /// Rows that come into view are rendered inside this call, in the order in which they arrive.
    void SetScrollPosition(float position);
    void ScrollBy(float distance) { SetScrollPosition(scroll + distance); }
    /// As little as it takes; a looping list puts the item first.
    void ScrollToView(int index);

private:
    void Describe(Fields& fields) override;
    void OnBuilt() override;
    void Advance(float seconds) override;
    void OnResize(Vec2 growth) override;
    void OnDispose() override;
    Object* FindChild(std::string_view childName) const override;

    int Axis() const { return layout == ListLayout::Column ? 1 : 0; }
    float LineStep() const;
    float MaxScroll() const;
    int RowsNeeded() const;
    int FirstPlace() const;
    int ItemAt(int place) const;
    Panel& RowAt(int index) const { return static_cast<Panel&>(ChildAt(index)); }
    Panel& TakeRow();
    void PutRowAway();
    void Arrange(bool isBackward = false);
    void ArrangeOnce(bool isBackward);

    void BeginDrag(const Event& event);
    void Drag(const Event& event);
    void EndDrag(const Event& event);
    void SelectClicked(const Event& event);

    std::optional<Json> item;
    int authoredCount = 0;
    ListLayout layout = ListLayout::Column;
    int columns = 1;
    Vec2 gap{};
    bool scrollsByFinger = true;

    Vec2 rowSize{};
    std::vector<int> places;  ///< Of each row, counted in items from the start; a loop's go past both ends.
    std::vector<Ref<Panel>> spareRows;
    Renderer renderer;
    bool isVirtual = false;
    bool isLooping = false;
    int itemCount = 0;
    int selectedIndex = -1;
    bool isArranging = false;
    bool needsArranging = false;
    bool needsRendering = false;

    float scroll = 0;
    float speed = 0;  ///< Of the scroll position, a second.
    float dragDistance = 0;
    bool isHeld = false;
};

}  // namespace engine::ui
