/*
 * Starts the engine for a test and moves it on in frames of equal length. The virtual clock and
 * the log listener are set up before the engine starts, so the start already runs on the fixed
 * time and its log lines are kept.
 */
#include "support/EngineTest.h"

#include <algorithm>

#include "app/Registry.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Template.h"

using namespace engine;

EngineTest::EngineTest() {
    using namespace std::chrono;
    Clock::UseVirtualWallClock(sys_days(2030y / January / 15) + 12h);
    Log::AddListener({this, [this](Log::Level, std::string_view line) {
                          const std::lock_guard lock(logMutex);
                          // The line is only a view, so it is copied into the log here.
                          log.emplace_back(line);
                      }});
    Engine::Start(Resources::DefaultFolder());
    RegisterGameTypes();
}

EngineTest::~EngineTest() { Preferences::Close(); }

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Engine::RunFrame(1.0 / FramesPerSecond);
}

// Rounds to the nearest frame: 1.2 seconds are 72 frames, and 0.005 seconds are none.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond))); }

SceneObject& EngineTest::Make(std::string_view json) {
    return Template::FromJson(Json::Parse(json, "test.json")).Instantiate();
}

void EngineTest::AddResource(const std::string& path, std::string_view bytes) {
    // A failed ASSERT leaves only this function. The calling test goes on, marked as failed.
    ASSERT_TRUE(WriteFile(folder + "/resources/" + path, bytes));
    Resources::Mount(Resources::FolderSource(folder + "/resources"));
}

int EngineTest::TimesLogged(std::string_view text) const {
    const std::lock_guard lock(logMutex);
    return static_cast<int>(
        std::ranges::count_if(log, [text](const auto& line) { return line.find(text) != line.npos; }));
}

std::string EngineTest::TestFile(const std::string& path) { return BRAK_TESTS_DIR "/" + path; }
