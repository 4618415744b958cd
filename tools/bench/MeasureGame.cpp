// The figures of the whole game.

#include <algorithm>
#include <thread>

#include "Arena.h"
#include "Chase.h"
#include "Measure.h"
#include "data/player/GameData.h"
#include "engine/device/PreferenceFile.h"
#include "engine/device/Preferences.h"
#include "engine/render/Renderer.h"
#include "playtest/TemporaryFolder.h"
#include "playtest/bot/Bot.h"

using namespace engine;

namespace {

constexpr int CountedFrames = 301;
constexpr int DrawnFrames = 61;
constexpr int SecondsToGather = 3;
constexpr int LevelsPlayed = 10;
constexpr int SavesTimed = 21;
constexpr int ChecksTimed = 101;
constexpr int ChecksInASample = 100;  ///< One check alone is too short for the clock.
constexpr int SlowStoresTimed = 3;
constexpr auto SlowSync = std::chrono::milliseconds(600);  ///< As the tests' slow disk.

/// A disk on which every sync takes a while, as a busy or a worn one does.
class SlowDisk final : public Disk {
    void Sync(const std::string& path) override {
        std::this_thread::sleep_for(SlowSync);
        Disk::Sync(path);
    }
};

/// Keeps the time of its longest frame. What the bot thinks between frames is no part of it.
class TimedStage final : public Stage {
public:
    double worstMs = 0;

private:
    void RunFrame() override {
        const double start = CpuMs();
        Stage::RunFrame();
        worstMs = std::max(worstMs, CpuMs() - start);
    }
};

void DrawFinishedFrame() {
    Renderer::DrawFrame();
    Renderer::Finish();
}

}  // namespace

Figures MeasureGame() {
    Arena arena(Chase::CrowdSize);
    const double time = TimeGameSeconds([&] { arena.RunSecond(); });

    std::vector<double> allocations(CountedFrames);
    for (double& count : allocations) {
        const std::uint64_t before = AllocationCount();
        arena.RunFrame();
        count = static_cast<double>(AllocationCount() - before);
    }
    return {{"gameMs", time}, {"allocationsPerFrame", Median(allocations)}};
}

Figures MeasureGame400() {
    Arena arena(2 * Chase::CrowdSize);
    return {{"game400Ms", TimeGameSeconds([&] { arena.RunSecond(); })}};
}

Figures MeasureDrawing() {
    Arena arena(Chase::CrowdSize);
    for (int second = 0; second < SecondsToGather; ++second) arena.RunSecond();

    // By the wall clock, since a driver draws on threads of its own.
    std::vector<double> times, triangles, drawCalls;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        arena.RunFrame();
        const double start = WallMs();
        DrawFinishedFrame();
        times.push_back(WallMs() - start);
        triangles.push_back(Renderer::LastCounts().triangles);
        drawCalls.push_back(Renderer::LastCounts().drawCalls);
    }
    return {{"drawMs", Median(times)}, {"triangles", Median(triangles)}, {"drawCalls", Median(drawCalls)}};
}

/// By the wall clock, since a write waits for the disk rather than for the processor.
Figures MeasureSaveFrame() {
    Arena arena(Chase::CrowdSize);
    for (int second = 0; second < SecondsToGather; ++second) arena.RunSecond();

    std::vector<double> times;
    for (int save = 0; save < SavesTimed; ++save) {
        arena.RunSecond();
        const double start = WallMs();
        GameData::Singleton().Save();
        arena.RunFrame();
        times.push_back(WallMs() - start);
    }

    // What every frame outside play spends to learn whether there is anything to save.
    std::vector<double> checks;
    for (int sample = 0; sample < ChecksTimed; ++sample) {
        const double start = CpuMs();
        for (int check = 0; check < ChecksInASample; ++check) GameData::Singleton().HasUnsavedChanges();
        checks.push_back((CpuMs() - start) / ChecksInASample);
    }

    // From the start of a store of the save to its end, on the slow disk: what a kill may cost at most.
    const TemporaryFolder folder;
    PreferenceFile file(folder.Path(), std::make_unique<SlowDisk>());
    const PreferenceFile::Values values{{"save", Preferences::GetString("999999_allcfg_raw")}};
    file.Store(values);  // The first one has no file to keep as the previous copy.
    std::vector<double> stores;
    for (int store = 0; store < SlowStoresTimed; ++store) {
        const double start = WallMs();
        if (!file.Store(values)) throw std::runtime_error("the save could not be stored");
        stores.push_back(WallMs() - start);
    }
    return {{"saveFrameMs", Median(times)}, {"changeCheckMs", Median(checks)}, {"slowStoreMs", Median(stores)}};
}

Figures MeasureLevels() {
    StartNewGame();
    TimedStage stage;
    Bot(stage).Play(LevelsPlayed);
    return {{"worstFrameMs", stage.worstMs}};
}

Figures MeasureStart() {
    StartNewGame();
    DrawFinishedFrame();
    return {};
}
