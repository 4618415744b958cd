/*
 * Checks the maths, random numbers, colour parsing and the log. The log tests between them compare
 * three views of the lines written: the file in the test's folder, listeners added here and the
 * fixture's own record. Two of them write from a second thread and join it before counting, so the
 * counts are final.
 */
#include <atomic>
#include <climits>
#include <filesystem>
#include <memory>
#include <set>
#include <thread>

#include "engine/core/Color.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

TEST(Math, TurnsAreLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(AngleAxis(90, Up) * Forward, IsAt(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsAt(0, -1, 0));
    // Z takes right to up, X takes up to forward, and Y takes forward to right again.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsAt(1, 0, 0));
    // The vector is 3 long, so the unit facing times 3 gives it back.
    EXPECT_THAT(LookAlong({1, -2, 2}, Unturned) * Forward * 3.0f, IsAt(1, -2, 2));
    // At 90 degrees about X, the Y and Z turns share an axis, so many angles give one rotation;
    // the last case expects all of it back in Y.
    for (const Vec3 angles : {Vec3{50, 0, 0}, Vec3{340, 200, 10}, Vec3{0, 270, 180}, Vec3{90, 30, 0}})
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles, 0.05f));
}

TEST(Math, DegenerateInputGivesNoNaN) {
    const Quat turned = AngleAxis(30, Up);
    EXPECT_EQ(Normalized(Zero), Zero);
    EXPECT_EQ(LookAlong(Zero, turned), turned);
    // Looking along the up axis leaves no sideways direction to take from a cross product.
    EXPECT_THAT(LookAlong(Up, turned) * Forward, IsAt(0, 1, 0));
    EXPECT_TRUE(IsFinite(Pose{.scale = Zero}.ToLocal(One)));
    // When the bounds cross, the first one wins.
    EXPECT_EQ(Clamp(0, 5, 1), 5);
}

TEST(Random, IntegersAreHalfOpenAndRepeatForASeed) {
    RandomSource a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(a.Int(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // This range is wider than an int can count. Both sources have then made 200 draws, and the
    // equal floats show that a draw uses up the same amount whatever its range.
    for (int i = 0; i < 200; ++i) b.Int(INT_MIN, INT_MAX);
    EXPECT_EQ(a.Float(0, 1), b.Float(0, 1));
    EXPECT_EQ(a.Int(4, 4), 4);
    EXPECT_EQ(a.Int(4, 2), 4);
}

TEST(Color, OnlyHtmlColoursParse) {
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Parse("#00FF0000"), (Color{0, 1, 0, 0}));
    // The last text has the right length and a sign that a number parser would take.
    for (const char* text : {"", "#", "ff0000", "#ff00f", "#gg0000", "#-10000"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

using LogFile = EngineTest;

TEST_F(LogFile, StaysBoundedAndKeepsTheNewestLines) {
    Log::Open(folder + "/brak.log", false);
    // About 5 MB go in, while all files in the folder together may hold 2 MB.
    for (int line = 0; line < 5000; ++line) Log::Info("{:1000}", line);

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) total += file.file_size();
    EXPECT_LE(total, 2u << 20);
    EXPECT_THAT(ReadFile(folder + "/brak.log").value(), testing::EndsWith(" 4999\n"));
}

/// A listener that may answer some lines with a line or a change to the listeners.
struct Echo : Tracked {
    void Hear(Log::Level, std::string_view line) {
        // Kept before answering, so ping stands before the pong it causes.
        heard.emplace_back(line);
        if (!other) return;
        if (line == "ping") Log::Info("pong");
        if (line == "join") Log::AddListener({other, &Echo::Hear});
        if (line == "leave") Log::RemoveListener({this, &Echo::Hear});
    }

    Echo* other = nullptr;  ///< Added at "join"; without one, it only listens.
    std::vector<std::string> heard;
};

TEST_F(LogFile, AListenerMayLogAndChangeTheListenersForTheNextLine) {
    Echo first, second;
    first.other = &second;
    Log::AddListener({&first, &Echo::Hear});
    log.clear();
    for (const char* line : {"ping", "join", "leave", "after"}) Log::Info("{}", line);

    EXPECT_THAT(first.heard, testing::ElementsAre("ping", "pong", "join", "leave"));
    // A change holds from the next line on: second, added at join, first hears leave, and first,
    // removed at leave, still hears that line.
    EXPECT_THAT(second.heard, testing::ElementsAre("leave", "after"));
    EXPECT_THAT(log, testing::ElementsAre("ping", "pong", "join", "leave", "after"));
}

struct Counter : Tracked {
    void Hear(Log::Level, std::string_view) { ++count; }
    // Atomic, since lines come from two threads.
    std::atomic<int> count = 0;
};

TEST_F(LogFile, ListenersComeAndGoTheFileOpensAndThingsAreMadeWhileAnotherThreadWrites) {
    Counter counter;
    std::vector<std::unique_ptr<Counter>> made;
    std::atomic<bool> isDone = false;
    std::atomic<int> written = 0;
    std::thread writer([&] {
        while (!isDone) Log::Info("from the writer {}", written++);
    });
    while (written == 0) std::this_thread::yield();

    Log::Open(folder + "/brak.log", false);
    for (int round = 0; round < 100; ++round) {
        Log::AddListener({&counter, &Counter::Hear});
        Log::RemoveListener({&counter, &Counter::Hear});
        for (int thing = 0; thing < 1000; ++thing) made.push_back(std::make_unique<Counter>());
    }
    Log::AddListener({&counter, &Counter::Hear});
    // Each line from here on begins after the listener came.
    const int heardFrom = written;
    while (written < heardFrom + 100) std::this_thread::yield();
    isDone = true;
    // Joined before the last line, which therefore ends the file, and before written is compared.
    writer.join();
    Log::Info("last");

    EXPECT_EQ(TimesLogged("from the writer"), written);
    EXPECT_GE(counter.count, written - heardFrom + 1) << "the writer's lines since it came, and the last";
    EXPECT_THAT(ReadFile(folder + "/brak.log").value(), testing::EndsWith(" last\n"));
}

TEST_F(LogFile, TheLinesOfTwoThreadsThatLogAtOnceAreAllHeard) {
    constexpr int Lines = 20000;
    std::thread other([] {
        for (int line = 0; line < Lines; ++line) Log::Info("from the other thread");
    });
    for (int line = 0; line < Lines; ++line) Log::Info("from this thread");
    other.join();
    EXPECT_EQ(TimesLogged("from the other thread"), Lines);
    EXPECT_EQ(TimesLogged("from this thread"), Lines);
}

}  // namespace
