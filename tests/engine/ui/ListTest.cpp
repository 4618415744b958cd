/*
 * Tests lists with rows 100 high in a view of 300, so that the expected rows follow from the
 * scroll position by simple division. Renderers note the indices they are given in rendered, and
 * TakeRendered hands these over and empties them, so that an expectation covers what came since
 * the last one.
 */
#include "engine/ui/List.h"
#include "support/UiTest.h"

using namespace engine;
using namespace engine::ui;
using testing::ElementsAre;

namespace {

class ListTest : public UiTest {
protected:
    /// 300 high, with rows of 100.
    static List& ShowList(const std::string& keys) {
        return dynamic_cast<List&>(Show(
            R"({"type": "list", "size": [300, 300], "item": {"type": "button", "size": [100, 100]})" + keys + "}"));
    }

    void Render(int index, Panel& row) {
        row.data = index;
        rendered.push_back(index);
    }
    std::vector<int> TakeRendered() { return std::exchange(rendered, {}); }

    std::vector<int> rendered;
};

TEST_F(ListTest, AVirtualGridRecyclesItsRowsAndRendersThemEvenWhileHidden) {
    List& list = ShowList(R"(, "columns": 2, "visible": false)");
    list.SetVirtual({this, [this](int index, Panel& row) { Render(index, row); }});
    list.SetItemCount(21);
    EXPECT_THAT(TakeRendered(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
    list.ScrollBy(130);
    EXPECT_THAT(TakeRendered(), ElementsAre(8, 9));
    EXPECT_FALSE(list.Row(0));
    EXPECT_EQ(list.Find("9")->Position(), Vec2(150, 270));

    list.ScrollBy(9999);
    EXPECT_EQ(list.Row(20)->Position(), Vec2(50, 200));
    list.SetItemCount(1);
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(list.Row(0)->Position(), Vec2(50, 0));
    EXPECT_EQ(list.Row(0)->data, 0);
}

TEST_F(ListTest, ALoopScrollsPastBothEndsWithItsAuthoredCellsInOrderOfArrival) {
    List& list = ShowList(R"(, "count": 4)");
    list.SetVirtualLoop({this, [this](int index, Panel& row) { Render(index, row); }});
    list.SetItemCount(100);
    list.ScrollToView(2);
    rendered.clear();

    // From 200 to -150, the view now touches lines -2 to 1, which wrap to items 98, 99, 0 and 1
    // and arrive from the bottom up. Item 99 begins at -100 + 150 = 50.
    list.ScrollBy(-350);
    EXPECT_THAT(TakeRendered(), ElementsAre(1, 0, 99, 98));
    EXPECT_EQ(list.Row(99)->Position().y, 50);
    list.ScrollBy(200);
    EXPECT_THAT(TakeRendered(), ElementsAre(2, 3));
    EXPECT_EQ(list.ChildCount(), 4);
}

TEST_F(ListTest, ARendererMayShortenItsListAndARowPutAwayLosesItsTimers) {
    List& list = ShowList("");
    int ticks = 0;
    const auto render = [&](int index, Panel& row) {
        row.CancelTweens();
        Tweens::DelayedCall(0.1f, {this, [&ticks] { ++ticks; }}).BindTo(&row);
        // Shortens the list in the middle of its own rendering. Row 1 is put away and its bound
        // timer has to end with it, which leaves the one tick of row 0.
        if (index == 1) list.SetItemCount(1);
    };
    list.SetVirtual({this, render});
    list.SetItemCount(3);
    RunSeconds(0.2);
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(ListTest, ATapSelectsARowAndADragScrollsInstead) {
    List& list = ShowList(R"(, "count": 9)");
    list.onClickItem.Add(Note("item"));
    Tap(*list.Row(1));
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_FALSE(Stage::CanReach(*list.Row(4)));

    const Vec2 start = list.Row(2)->GlobalCenter();
    Down(start);
    // The drag begins on row 2, which must still not become selected when the finger lifts.
    MoveTo(start - Vec2(0, 40));
    EXPECT_EQ(list.ScrollPosition(), 40);
    Lift();
    RunSeconds(2);
    EXPECT_GT(list.ScrollPosition(), 100) << "it glides on";
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_THAT(heard, ElementsAre("item"));
}

}  // namespace
