#include <optional>
#include <set>

#include "data/tables/beans/t_slotIconBean.h"
#include "engine/Engine.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Packages.h"
#include "screens/slot/SlotTableComp.h"
#include "support/UiTest.h"

using namespace engine;

namespace {

constexpr float Row = 204;  ///< The height of a cell of the machine, which has no gap between them.
constexpr float WindUp = 0.8f * Row;

/// The three reels of the slot machine, without the screen around them.
class SlotReelTest : public UiTest {
protected:
    SlotReelTest() {
        ui::Packages::Load("Slot");
        rows = Show(R"({"include": "UI/Slot/SlotScroll"})").Find<ui::List>("rowList");
        table.emplace(*rows, SlotConfig());
        table->SetOnAllEnd({this, [this] { ++ends; }});
    }

    ui::List& ListOf(int reel) const { return *rows->Row(reel)->Find<ui::List>("columnList"); }
    float PositionOf(int reel) const { return ListOf(reel).ScrollPosition(); }
    /// The pictures that the cells of a reel show.
    std::set<std::string> IconsOf(int reel) const {
        std::set<std::string> shown;
        for (int i = 0; i < ListOf(reel).ChildCount(); ++i)
            shown.insert(static_cast<ui::Panel&>(ListOf(reel).ChildAt(i)).Need<ui::Loader>("iconLoader").Url());
        return shown;
    }

    static void RunFrameAt(float framesPerSecond) { Engine::RunFrame(1 / framesPerSecond); }

    ui::List* rows = nullptr;
    std::optional<SlotTableComp> table;
    int ends = 0;
};

TEST_F(SlotReelTest, AReelWindsUpRollsAndEasesThreeRowsOnFromTheNearestRowBoundary) {
    SlotColumnComp& reel = table->Reels()[0];
    struct Case {
        float start;
        float framesPerSecond;  ///< While it rolls.
        float stopFrom;         ///< Where a jump brings the cell in that begins the stop.
        float end;
    };
    // 2.5 rows rounds to 2, 1.23 to 1, and -0.5 to 0.
    for (const auto& [start, framesPerSecond, stopFrom, end] :
         {Case{0, 60, 2.5f * Row, -Row}, {-300, 30, 250, -2 * Row}, {1000, 10, -0.5f * Row, -3 * Row}}) {
        ListOf(0).SetScrollPosition(start);
        reel.StartRoll();
        RunFrames(9);
        EXPECT_NEAR(PositionOf(0), start + 0.75f * WindUp, 3) << "half way, against the roll, slowing down";
        float highest = PositionOf(0);
        int frames = 9;
        for (; reel.State() != SlotColumnState::rolling && frames < 30; ++frames) {
            RunFrames(1);
            highest = std::max(highest, PositionOf(0));
        }
        EXPECT_NEAR(frames, 18, 1) << start;
        EXPECT_NEAR(highest, start + WindUp, 0.01f) << start;

        for (int frame = 0; frame < 5; ++frame) {
            const float before = PositionOf(0);
            RunFrameAt(framesPerSecond);
            EXPECT_NEAR(PositionOf(0) - before, -std::min(2000 / framesPerSecond, 100.0f), 0.01f) << framesPerSecond;
        }

        reel.Stop();
        ListOf(0).SetScrollPosition(stopFrom);
        ASSERT_EQ(reel.State(), SlotColumnState::slow);
        const float distance = stopFrom - end;
        float lowest = stopFrom;
        for (frames = 0; reel.State() != SlotColumnState::end && frames < 300; ++frames) {
            RunFrames(1);
            lowest = std::min(lowest, PositionOf(0));
        }
        EXPECT_NEAR(frames, distance / Row * 0.6f * FramesPerSecond, 1.5f) << stopFrom;
        EXPECT_FLOAT_EQ(PositionOf(0), end) << stopFrom;
        EXPECT_LT(lowest, end - 0.05f * distance) << "it overshoots and settles back";
    }
}

TEST_F(SlotReelTest, RollingCellsShowTheBlurredIconUnlessItsNameIsEmptyOrZero) {
    struct Case {
        const char* blur;
        const char* rolling;  ///< What the cells show while the reel rolls.
    };
    for (const auto& [blur, rolling] : {Case{"cherry_blur", "cherry_blur"}, {"0", "cherry"}, {"", "cherry"}}) {
        SCOPED_TRACE(blur);
        t_slotIconBean icon;
        icon.m_package = "Slot";
        icon.m_icon = "cherry";
        icon.m_blurIcon = blur;
        const auto url = [](std::string_view name) { return std::set{ui::Packages::ItemUrl("Slot", name)}; };

        SlotColumnComp& reel = table->Reels()[0];
        reel.SetIconList({&icon});
        EXPECT_EQ(IconsOf(0), url("cherry")) << "still";
        reel.StartRoll();
        ASSERT_TRUE(RunUntil([&] { return reel.State() == SlotColumnState::rolling; }, 1));
        RunSeconds(1);  // Ten rows go by, and every cell comes round again.
        EXPECT_EQ(IconsOf(0), url(rolling));

        reel.Stop();
        EXPECT_TRUE(RunUntil([&] { return reel.State() == SlotColumnState::end; }, 5));
    }
}

TEST_F(SlotReelTest, TheReelsOfATableStartAndStopATenthOfASecondApart) {
    // Frames at which each reel began to wind up, and to stop.
    std::vector<int> starts(3, -1), stops(3, -1);
    const float before = PositionOf(0);
    table->StartRoll(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        for (int i = 0; i < 3; ++i)
            if (starts[i] < 0 && PositionOf(i) != before) starts[i] = frame;
    }
    table->Stop(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 3; ++i) {
            if (stops[i] >= 0) continue;
            ListOf(i).ScrollBy(2 * Row);  // A new cell comes in, and so the stop begins once the reel is told.
            if (table->Reels()[i].State() == SlotColumnState::slow) stops[i] = frame;
        }
        RunFrames(1);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_NEAR(starts[i] - starts[0], 6 * i, 1) << i;
        EXPECT_NEAR(stops[i] - stops[0], 6 * i, 1) << i;
    }
    EXPECT_TRUE(RunUntil([this] { return ends > 0; }, 3));
    RunSeconds(0.5);
    EXPECT_EQ(ends, 1);
}

}  // namespace
