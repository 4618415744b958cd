/*
 * Checks helpers for time, screen positions and debugging, and the coins that fly over the game
 * screen. The time tests depend on a clock that the test controls, and the position tests compare
 * a computed point with one worked out from the camera. The coin tests play the real game screen
 * and find the coins as extra children behind the counters of the overlay's panel.
 */
#include "data/tags/PropInfo.h"
#include "engine/device/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Picture.h"
#include "framework/tuning/BaseMono.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/FileTime.h"
#include "framework/tuning/Tools.h"
#include "support/EngineTest.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace std::chrono;

namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, FormatsTimesWithoutWrappingOrClamping) {
    // Hours do not wrap into days: 90061 is 25 × 3600 + 61 and gives 25:01:01. A negative time
    // keeps its sign in the seconds.
    for (const auto& [time, text] :
         {std::pair{0, "00:00:00"}, {3661, "01:01:01"}, {90061, "25:01:01"}, {-5, "00:00:-05"}})
        EXPECT_EQ(Tools::GetFormatTime(time), text);
    EXPECT_EQ(Tools::GetFormatMinuteTime(3725), "62:05");
}

TEST_F(ToolsTest, RemainingTimeRoundsHalvesToEvenAndTakesAnyFileTime) {
    // A file time counts steps of 100 nanoseconds from the start of 1601, and this is the count at
    // the Unix epoch.
    EXPECT_EQ(FileTime::From(sys_days(1970y / 1 / 1)), 116444736000000000);
    // A half goes to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    for (const auto& [ahead, remain] : {std::pair{2.5, 2}, {3.5, 4}, {-10, -10}})
        EXPECT_EQ(Tools::GetRemainTime(FileTime::After(ahead)), remain);
    // The extremes must end at the limits of int, since a plain conversion of so large a number
    // would overflow.
    EXPECT_EQ(Tools::GetRemainTime(INT64_MAX), INT_MAX);
    EXPECT_EQ(Tools::GetRemainTime(INT64_MIN), INT_MIN);
    EXPECT_TRUE(Tools::IsCrossDay(FileTime::ToWallTime(INT64_MAX)));
    EXPECT_TRUE(Tools::IsCrossDay(FileTime::ToWallTime(INT64_MIN)));
}

TEST_F(ToolsTest, DaysAreLocalOnesAlsoWhenTheClocksChange) {
    // Eastern time with its daylight saving rules: the clocks go forward on the second Sunday in
    // March, which in 2030 is the 10th. The C library takes up a changed TZ at the tzset call.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    // Midnight in New York is 05:00 UTC on that date, as summer time has not yet begun.
    const auto midnight = sys_days(2030y / March / 10) + 5h;  // Of a day that has 23 hours.
    Clock::UseVirtualWallClock(midnight + 1min);

    EXPECT_TRUE(Tools::IsCrossDay(midnight - 1min));
    // The day ends 23 hours after its midnight, so 22 hours on is still the same day.
    EXPECT_FALSE(Tools::IsCrossDay(midnight + 22h));
    // The same date a year later, which a comparison of month and day alone would take for today.
    EXPECT_TRUE(Tools::IsCrossDay(midnight + days(365) + 12h));
    // 30 hours on is 07:00 of the next day, one day away, which the second argument allows.
    EXPECT_FALSE(Tools::IsCrossDay(midnight + 30h, 1));
    // It is 00:01, and a day of 23 hours has 22 hours and 59 minutes left.
    EXPECT_EQ(Tools::GetFormatTime(Tools::NextMidnight()), "22:59:00");
}

TEST_F(ToolsTest, AWorldPointGoesWhereTheMainCameraShowsItOnTheUi) {
    struct Case {
        Vec2 inView;  ///< From the middle of the view to its right and top edges, in -1..1.
        Vec2 onUi;
    };
    // The UI is 720 by 1280 with y running down, so (0.5, -0.5) lies at 360 + 180 and 640 + 320,
    // that is (540, 960).
    const Case cases[] = {{{0, 0}, {360, 640}}, {{0, 1}, {360, 0}}, {{-1, -1}, {0, 1280}}, {{0.5f, -0.5f}, {540, 960}}};
    Make(R"({"pos": [0, 2, 0], "components": {"Camera": {"fieldOfView": 60}}})");
    // Half the height of the view at distance 1 is the tangent of half the 60 degree field of
    // view; half the width is 9/16 of that.
    const Vec2 halfView = Vec2(9.0f / 16, 1) * std::tan(Radians(30));
    for (const Vec2 window : {Vec2{360, 640}, Vec2{1280, 720}}) {  // The second shows the view in its middle.
        Screen::SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
        for (const Case& c : cases) {
            // Ten units in front of the camera, raised by 2 because the camera stands at that
            // height.
            const Vec3 point = Vec3(c.inView * halfView, 1) * 10.0f + Vec3(0, 2, 0);
            const Vec2 onUi = Tools::WorldToUIPoint(point);
            EXPECT_NEAR(Distance(onUi, c.onUi), 0, 0.01f) << window.x << " " << c.inView.x << " " << c.inView.y;
        }
    }
}

TEST_F(ToolsTest, DebugToolResetsAStoredSlotButtonAndJudgesValues) {
    Preferences::SetInt("slotButtonType", 2);
    DebugTool& debug = Scene::Create("debug").Add<DebugTool>();
    EXPECT_EQ(debug.SlotBtnType(), 0);
    // The default of -1 tells a stored 0 from a key that was merely removed.
    EXPECT_EQ(Preferences::GetInt("slotButtonType", -1), 0);

    // While IsDebug is set, even a value that would otherwise pass is turned down.
    EXPECT_FALSE(debug.Do(1));
    debug.IsDebug = false;
    for (const std::any& value : std::vector<std::any>{1, 0.5f, 0.5, true}) EXPECT_TRUE(debug.Do(value));
    // An empty any, numbers not above zero, false and a type that is not judged, here a string,
    // all give false.
    for (const std::any& value : std::vector<std::any>{{}, -1, 0.0, false, "1"}) EXPECT_FALSE(debug.Do(value));
}

TEST_F(ToolsTest, ADestroyedBaseMonoTakesItsSubscriptionsAlong) {
    // Static so that the listener needs no capture to reach it. The second dispatch must find
    // nobody, which leaves the count at 1.
    static int calls = 0;
    BaseMono& mono = Scene::Create("listener").Add<BaseMono>();
    mono.AddEvt(EventID::DataTest, [](int, const std::any&) { ++calls; });
    EventDispatcher::Singleton().DispatchEvent(EventID::DataTest);
    mono.Object().DestroyNow();
    EventDispatcher::Singleton().DispatchEvent(EventID::DataTest);
    EXPECT_EQ(calls, 1);
}

struct WorldCoinFlights : ScreenTest {
    static constexpr int CounterCount = 2;  ///< The overlay's own children.
    static constexpr Vec2 Seen{225, 675};   ///< Where the coins set off, in the window, far from the counters.

    ui::Panel& Page() { return *At("OverWindow/goldBtn").Parent(); }
    // The coins join the same parent as the counters and come after them, so whatever goes beyond
    // CounterCount is a coin.
    int CoinsInFlight() { return Page().ChildCount() - CounterCount; }

    static ui::Picture::TexturePointer PictureOf(const ui::Panel& item) {
        // The cast to a reference throws if the first child is not a picture, so a changed layout
        // fails loudly.
        return dynamic_cast<const ui::Picture&>(item.ChildAt(0)).GetTexture();
    }

    /// Whether the coin that left first is at `Seen` and is one of these items.
    bool IsFirstCoinAtSeen(const PackageComNamePair& item) {
        const auto& coin = dynamic_cast<const ui::Panel&>(Page().ChildAt(CounterCount));
        // A fresh page of the item, made just to compare its picture and disposed of again before
        // it can be counted.
        ui::Panel& sample = *UIManager::Singleton().CreateUIPage(item, false);
        const bool isThatItem = PictureOf(coin) == PictureOf(sample);
        sample.Dispose();
        return isThatItem && Distance(coin.GlobalCenter(), Seen) < 0.5f;
    }
};

TEST_F(WorldCoinFlights, CoinsSetOffWhereTheirWorldPointIsSeenAndAreGoldUnlessTheRecordSaysGreen) {
    Play("wait 1");
    // The stage measures y downwards and the camera upwards, hence the flip. A point on this ray
    // is seen at `Seen` at whatever distance it lies.
    const Camera::Ray ray = Camera::Main()->ScreenPointToRay(ui::Stage::FlipY(Seen));
    const Vec3 point = ray.origin + ray.direction * 10.0f;
    const TagRecord green{.id = TagID::GreenCoin};

    Tools::SendFlyGoldWorldPos(point, &green);
    ASSERT_EQ(CoinsInFlight(), 1);
    EXPECT_TRUE(IsFirstCoinAtSeen(WinResConfig::GreenCoinItem));
    // Lets the coin land and leave the panel, so that the next count starts from none.
    Play("wait 2");
    Tools::SendFlyGoldWorldPos(point);
    ASSERT_EQ(CoinsInFlight(), 1);
    EXPECT_TRUE(IsFirstCoinAtSeen(WinResConfig::GoldItem));
    Play("wait 2");

    // With several coins the record makes no difference: they are gold even when it says green.
    for (const TagRecord* record : {static_cast<const TagRecord*>(nullptr), &green}) {
        Tools::SendFlyMultGoldWorldPos(point, record);
        // After one frame just the first coin is out; the others follow, and after 0.75 seconds
        // all golfFlyCount of them are in flight together.
        Game().stage.RunFrames(1);
        ASSERT_EQ(CoinsInFlight(), 1);
        EXPECT_TRUE(IsFirstCoinAtSeen(WinResConfig::GoldItem));
        Play("wait 0.75");
        EXPECT_EQ(CoinsInFlight(), DebugTool::Singleton()->golfFlyCount);
        Play("wait 2");
    }
}

}  // namespace
