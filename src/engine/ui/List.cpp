/*
 * Lays out rows in lines along one axis and reuses them for other items as the list scrolls.
 * Changes to the rows, items or size lead to Arrange, which repeats ArrangeOnce until no further
 * change is asked for. A pass fits the number of rows to RowsNeeded, positions each, and calls the
 * renderer for those that come to stand for a new place. Rows left over wait in `spareRows`, where
 * TakeRow looks before it builds one.
 */
#include "engine/ui/List.h"

#include <algorithm>
#include <climits>

#include "engine/core/Text.h"
#include "engine/ui/Builder.h"

namespace engine::ui {
namespace {

constexpr int NoPlace = INT_MIN;

/// The remainder that is never negative.
int Wrapped(int value, int count) { return (value % count + count) % count; }

}  // namespace

List::List() {
    isSolid = true;
    isClipping = true;
    onTouchBegin.Add({this, &List::BeginDrag});
    onTouchMove.Add({this, &List::Drag});
    onTouchEnd.Add({this, &List::EndDrag});
    onClick.Add({this, &List::SelectClicked});
}

void List::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields("item", item)("count", authoredCount)("layout", layout)("columns", columns)("gap", gap);
    fields("scrolls", scrollsByFinger);
    fields.Check(columns >= 1, "a list needs a column");
    fields.Check(item || authoredCount == 0, "a count needs an item");
}

void List::OnBuilt() {
    for (int i = 0; i < authoredCount; ++i) TakeRow();
    if (ChildCount() > 0) {
        rowSize = ChildAt(0).Size();
    } else if (item) {
        // Without rows there is nothing to measure, so one is made for its size and then kept as a
        // spare.
        rowSize = TakeRow().Size();
        PutRowAway();
    }
    Arrange();
}

void List::OnResize(Vec2 growth) {
    Panel::OnResize(growth);
    if (ChildCount() > 0) rowSize = ChildAt(0).Size();
    Arrange();
}

void List::OnDispose() {
    // Spare rows have no parent, so the list has to dispose of them itself.
    for (Panel* row : spareRows)
        if (row) row->Dispose();
}

Object* List::FindChild(std::string_view childName) const {
    const auto index = ParseNumber<int>(childName);
    return index ? Row(*index) : Panel::FindChild(childName);
}

void List::SetVirtual(Renderer itemRenderer) {
    renderer = std::move(itemRenderer);
    isVirtual = true;
    SetItemCount(0);
}

void List::SetVirtualLoop(Renderer itemRenderer) {
    // Set before SetVirtual, whose change to zero items would otherwise put every row away.
    isLooping = true;
    SetVirtual(std::move(itemRenderer));
}

void List::SetItemCount(int count) {
    itemCount = std::max(count, 0);
    Refresh();
}

void List::Refresh() {
    needsRendering = true;
    Arrange();
}

Panel* List::Row(int index) const {
    // `places` may be shorter than the children until the next pass. If a loop has fewer items
    // than rows, the first match is returned.
    for (int i = 0; i < ChildCount() && i < std::ssize(places); ++i)
        if (places[i] != NoPlace && ItemAt(places[i]) == index) return &RowAt(i);
    return nullptr;
}

Panel& List::AddItem() {
    Panel& row = TakeRow();
    Arrange();
    return row;
}

void List::ReturnItemsToPool() {
    while (ChildCount() > 0) PutRowAway();
    Arrange();
}

Panel& List::TakeRow() {
    if (spareRows.empty()) {
        if (!item) throw ContentError("the list \"" + name + "\" has no item to make rows from");
        return Builder::BuildComponent(*item, this);
    }
    Panel& row = *spareRows.back();
    spareRows.pop_back();
    AddChild(row);
    return row;
}

void List::PutRowAway() {
    // Taken from the end, so the other rows keep their indices.
    Panel& row = RowAt(ChildCount() - 1);
    row.CancelTweens();
    row.RemoveFromParent();
    spareRows.emplace_back(row);
}

// At least 1, as other methods divide by it.
float List::LineStep() const { return std::max(rowSize[Axis()] + LineGap(), 1.0f); }

int List::ItemAt(int place) const { return isLooping && itemCount > 0 ? Wrapped(place, itemCount) : place; }

int List::RowsNeeded() const {
    if (!isVirtual || isLooping) return ChildCount();
    const int linesInView = static_cast<int>(std::ceil(Size()[Axis()] / LineStep())) + 1;
    return Clamp(linesInView * columns, 0, itemCount);
}

int List::FirstPlace() const {
    // Rounds down below zero as well: a loop scrolled to -10 at a step of 30 starts at line -1.
    const int first = static_cast<int>(std::floor(scroll / LineStep())) * columns;
    return isLooping ? first : Clamp(first, 0, ItemCount() - ChildCount());
}

/// A renderer may change the list: that is noted, and done when the renderer has returned.
void List::Arrange(bool isBackward) {
    needsArranging = true;
    if (std::exchange(isArranging, true)) return;
    while (IsAlive() && std::exchange(needsArranging, false)) ArrangeOnce(isBackward);
    isArranging = false;
}

void List::ArrangeOnce(bool isBackward) {
    const int count = RowsNeeded();
    while (ChildCount() < count) TakeRow();
    while (ChildCount() > count) PutRowAway();
    if (std::exchange(needsRendering, false) || std::ssize(places) != count) places.assign(count, NoPlace);
    if (!isLooping) scroll = Clamp(scroll, 0.0f, MaxScroll());

    const int along = Axis();
    const int across = 1 - along;
    const float columnStep = rowSize[across] + gap[across];
    // Centres the columns: three of 30 with gaps of 2 in a width of 100 leave 3 on each side.
    const float margin = (Size()[across] + gap[across] - columnStep * static_cast<float>(columns)) / 2;
    const int first = FirstPlace();

    // Stops once a renderer has disposed of the list or changed it; a list still alive then gets a
    // fresh pass.
    for (int i = 0; i < count && IsAlive() && !needsArranging; ++i) {
        const int place = first + (isBackward ? count - 1 - i : i);
        const int column = Wrapped(place, columns);
        // Rows keep their places while in view: with five rows, going from first place 0 to 1
        // moves only row 0, to place 5.
        const int rowIndex = Wrapped(place, count);
        Vec2 position{};
        position[along] = static_cast<float>((place - column) / columns) * LineStep() - scroll;
        position[across] = margin + static_cast<float>(column) * columnStep;
        RowAt(rowIndex).SetPosition(position);
        // The place is noted before the renderer runs, so Row already finds this row from inside
        // it.
        if (std::exchange(places[rowIndex], place) != place && itemCount > 0) renderer(ItemAt(place), RowAt(rowIndex));
    }
}

}  // namespace engine::ui
