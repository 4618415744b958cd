/*
 * Tests the event dispatcher, the id counters, the routine manager and two small helpers for maps
 * and texts. Handlers and routines each add a character to calls, so one string shows both what
 * ran and in which order. The dispatcher tests change the listeners from inside a running handler,
 * where the order of removal and calling matters most. Routines advance with RunFrames, at 60
 * frames a second.
 */
#include "framework/core/DictionaryEx.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/IdAssginer.h"
#include "framework/core/RoutineManager.h"
#include "framework/core/StringExtension.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int Event = EventID::GameStart;

struct CoreServices : EngineTest {
    void A(int, const std::any&) { calls += 'a'; }
    void B(int, const std::any&) { calls += 'b'; }
    void SwapBForA(int, const std::any&) {
        bus.RemoveListener(Event, b);
        bus.RenewListener(Event, a);
    }
    void RemoveItself(int, const std::any&) {
        calls += 'r';
        bus.RemoveListener(Event, removeItself);
    }
    void SubscribeAgain(int, const std::any&) {
        calls += 's';
        bus.AddListenerOnce(Event, subscribeAgain);
    }
    void DispatchOnceMore(int, const std::any&) {
        calls += 'd';
        // The depth lets just the first entry dispatch again. Without it the handler would call
        // itself without end.
        if (++depth == 1) bus.DispatchEvent(Event);
    }
    Action Note(char what) {
        return {this, [this, what] { calls += what; }};
    }

    // Adds a dot when it starts and another for each frame it runs, and does not end by itself.
    Routine Tick() {
        while (true) {
            calls += '.';
            co_yield Wait::NextFrame();
        }
    }

    EventDispatcher& bus = EventDispatcher::Singleton();
    const EventAction a{this, &CoreServices::A};
    const EventAction b{this, &CoreServices::B};
    // Kept as a member so that the handler can pass an equal action to RemoveListener while it
    // runs.
    const EventAction removeItself{this, &CoreServices::RemoveItself};
    const EventAction subscribeAgain{this, &CoreServices::SubscribeAgain};
    std::string calls;
    int depth = 0;
};

TEST_F(CoreServices, HandlersRunOnceEachInOrderAndOneShotsLast) {
    // b is added first but, as a one-shot, runs after a: the first dispatch gives "ab" and the
    // second "a". Adding a twice is logged and does not make it run twice.
    bus.AddListenerOnce(Event, b);
    bus.AddListener(Event, a);
    bus.AddListener(Event, a);
    bus.DispatchEvent(Event);
    bus.DispatchEvent(Event);
    EXPECT_EQ(calls, "aba");
    EXPECT_EQ(TimesLogged("多次添加事件:421"), 1);

    bus.RemoveListener(Event, a);
    // Removing the last handler of an id has to remove its entry too, not leave an empty list in
    // the map.
    EXPECT_TRUE(bus.mEventHandlers.empty() && bus.mEventOnceHandlers.empty());
}

TEST_F(CoreServices, ChangesDuringADispatchCountFromTheNextOne) {
    bus.AddListener(Event, {this, &CoreServices::SwapBForA});
    bus.AddListener(Event, b);
    // b is removed and a added by the first handler, yet this dispatch still calls b and not a.
    // The next one calls a, once, although the swap has run again by then.
    bus.DispatchEvent(Event);
    EXPECT_EQ(calls, "b");
    bus.DispatchEvent(Event);
    EXPECT_EQ(calls, "ba");
}

TEST_F(CoreServices, AHandlerMayRemoveTheLastOfItsIdOrSubscribeItselfAgainWhileItRuns) {
    bus.AddListener(Event, removeItself);
    bus.AddListenerOnce(Event, subscribeAgain);
    bus.DispatchEvent(Event);
    EXPECT_FALSE(bus.mEventHandlers.contains(Event));
    bus.DispatchEvent(Event);
    EXPECT_EQ(calls, "rss");
    EXPECT_TRUE(bus.mEventOnceHandlers.contains(Event));
}

TEST_F(CoreServices, ANestedDispatchRunsToItsEndAndTakesTheOneShotsWithIt) {
    bus.AddListener(Event, {this, &CoreServices::DispatchOnceMore});
    bus.AddListener(Event, b);
    bus.AddListenerOnce(Event, a);
    // The outer "d" dispatches again, and that inner run gives "d", "b" and the one-shot "a". Back
    // outside "b" follows, but the one-shot is already spent: d, dba, b.
    bus.DispatchEvent(Event);
    EXPECT_EQ(calls, "ddbab");
    EXPECT_FALSE(bus.mEventOnceHandlers.contains(Event));
}

TEST_F(CoreServices, EachKindOfIdCountsFromOneHundredUnderItsOwnTopByte) {
    using enum IdAssginer::IdType;
    // The kind fills the top byte, and 0x64 is 100. The counters are separate, so the Audio id in
    // between does not keep the next RoutineId from being 0x65.
    EXPECT_EQ(IdAssginer::getId(RoutineId), 0x0100000000000064);
    EXPECT_EQ(IdAssginer::getId(Audio), 0x0500000000000064);
    EXPECT_EQ(IdAssginer::getId(RoutineId), 0x0100000000000065);
}

TEST_F(CoreServices, ADelayedCallWaitsUnlessItsDelayIsNegativeAndCanBeRemoved) {
    RoutineManager& host = RoutineManager::Singleton();
    host.DelayedCall(0.5f, Note('c'));
    host.DelayedCall(0, Note('b'));
    // A negative delay runs inside the call itself, before any frame. A delay of 0 runs on a later
    // frame, and 0.5 s is reached after 30 frames.
    host.DelayedCall(-1, Note('a'));
    host.RemoveRoutine(host.DelayedCall(0.1f, Note('x')));
    EXPECT_EQ(calls, "a");
    RunFrames(29);
    EXPECT_EQ(calls, "ab");
    RunFrames(1);
    EXPECT_EQ(calls, "abc");

    host.Object().SetActive(false);
    // An inactive host takes no calls, not even one that would run at once.
    EXPECT_EQ(host.DelayedCall(-1, Note('x')), RoutineManager::NoTask);
}

TEST_F(CoreServices, ATaskPausesResumesAndEndsWithItsHost) {
    RoutineManager& host = RoutineManager::Singleton();
    const auto id = host.AddRoutine(Tick(), this);
    host.PauseRoutine(id);
    RunFrames(5);
    host.ResumeRoutine(id);
    RunFrames(2);
    host.Object().DestroyNow();
    RunFrames(5);
    // One dot on adding, none in the five paused frames, two after resuming and none once the host
    // is destroyed.
    EXPECT_EQ(calls, "...");

    // Singleton() is asked again because host now refers to a destroyed manager. The one it
    // returns does not know the id, which is 0x0100000000000064 written in decimal.
    RoutineManager::Singleton().PauseRoutine(id);
    EXPECT_EQ(TimesLogged("72057594037928036 is not exist!"), 1);
}

TEST(DictionaryEx, AddRangeAlwaysAddsNewKeysAndReplacesOnlyWhenAsked) {
    using Map = std::map<int, int>;
    Map map{{1, 10}};
    DictionaryEx::AddRange(&map, Map{{1, 11}, {2, 21}}, false);
    EXPECT_EQ(map, (Map{{1, 10}, {2, 21}}));
    DictionaryEx::AddRange(&map, Map{{1, 12}, {3, 32}}, true);
    EXPECT_EQ(map, (Map{{1, 12}, {2, 21}, {3, 32}}));
}

TEST(StringExtension, ATextWithACapitalFromAToZIsLoweredThroughoutAndAnyOtherIsKept) {
    // One letter from A to Z has the whole text lowered: "ÄB" becomes "äb", while "Ä" alone comes
    // back unchanged.
    for (const auto& [text, lowered] : std::initializer_list<std::pair<std::string, std::string>>{
             {"abc", "abc"},
             {"aBc", "abc"},
             {"ÄB", "äb"},
             {"Ä", "Ä"},
             {"ΣДB", "σдb"},
             {"ΣAΣ ς", "σaσ ς"},          // Lowered, not folded: a small final sigma stays.
             {"B\xff\xc3", "b\xff\xc3"},  // Bytes that are no character.
         })
        EXPECT_EQ(StringExtension::toLower(text), lowered) << text;
}

}  // namespace
