#include "engine/device/Preferences.h"
#include "framework/tuning/BaseMono.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/FileTime.h"
#include "framework/tuning/Tools.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace std::chrono;

namespace {

using ToolsTest = EngineTest;

TEST_F(ToolsTest, FormatsTimesWithoutWrappingOrClamping) {
    for (const auto& [time, text] :
         {std::pair{0, "00:00:00"}, {3661, "01:01:01"}, {90061, "25:01:01"}, {-5, "00:00:-05"}})
        EXPECT_EQ(Tools::GetFormatTime(time), text);
    EXPECT_EQ(Tools::GetFormatMinuteTime(3725), "62:05");
}

TEST_F(ToolsTest, RemainingTimeRoundsHalvesToEvenAndTakesAnyFileTime) {
    EXPECT_EQ(FileTime::From(sys_days(1970y / 1 / 1)), 116444736000000000);
    for (const auto& [ahead, remain] : {std::pair{2.5, 2}, {3.5, 4}, {-10, -10}})
        EXPECT_EQ(Tools::GetRemainTime(FileTime::After(ahead)), remain);
    EXPECT_EQ(Tools::GetRemainTime(INT64_MAX), INT_MAX);
    EXPECT_EQ(Tools::GetRemainTime(INT64_MIN), INT_MIN);
    EXPECT_TRUE(Tools::IsCrossDay(FileTime::ToWallTime(INT64_MAX)));
    EXPECT_TRUE(Tools::IsCrossDay(FileTime::ToWallTime(INT64_MIN)));
}

TEST_F(ToolsTest, DaysAreLocalOnesAlsoWhenTheClocksChange) {
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    const auto midnight = sys_days(2030y / March / 10) + 5h;  // Of a day that has 23 hours.
    Clock::UseVirtualWallClock(midnight + 1min);

    EXPECT_TRUE(Tools::IsCrossDay(midnight - 1min));
    EXPECT_FALSE(Tools::IsCrossDay(midnight + 22h));
    EXPECT_TRUE(Tools::IsCrossDay(midnight + days(365) + 12h));
    EXPECT_FALSE(Tools::IsCrossDay(midnight + 30h, 1));
    EXPECT_EQ(Tools::GetFormatTime(Tools::NextMidnight()), "22:59:00");
}

TEST_F(ToolsTest, DebugToolResetsAStoredSlotButtonAndJudgesValues) {
    Preferences::SetInt("slotButtonType", 2);
    DebugTool& debug = Scene::Create("debug").Add<DebugTool>();
    EXPECT_EQ(debug.SlotBtnType(), 0);
    EXPECT_EQ(Preferences::GetInt("slotButtonType", -1), 0);

    EXPECT_FALSE(debug.Do(1));
    debug.IsDebug = false;
    for (const std::any& value : std::vector<std::any>{1, 0.5f, 0.5, true}) EXPECT_TRUE(debug.Do(value));
    for (const std::any& value : std::vector<std::any>{{}, -1, 0.0, false, "1"}) EXPECT_FALSE(debug.Do(value));
}

TEST_F(ToolsTest, ADestroyedBaseMonoTakesItsSubscriptionsAlong) {
    static int calls = 0;
    BaseMono& mono = Scene::Create("listener").Add<BaseMono>();
    mono.AddEvt(EventID::DataTest, [](int, const std::any&) { ++calls; });
    EventDispatcher::Singleton().DispatchEvent(EventID::DataTest);
    mono.Object().DestroyNow();
    EventDispatcher::Singleton().DispatchEvent(EventID::DataTest);
    EXPECT_EQ(calls, 1);
}

}  // namespace
