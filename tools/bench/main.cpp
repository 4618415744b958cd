// Prints one line of JSON with the figures of the game's speed; it never passes or fails on them.
// `bench NAME` takes one measurement alone, in this process, for a profiler to watch.

#include <fmt/format.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Measure.h"

namespace {

struct Measurement {
    std::string_view name;
    Figures (*take)();
};

// The order here is the order of the figures in the output. Each name is also the argument with
// which `TakeAll` starts a process for it, so it must stay plain to a shell.
constexpr std::array<Measurement, 8> Measurements{{{"floor", MeasureFloor},
                                                   {"engine", MeasureEngine},
                                                   {"game", MeasureGame},
                                                   {"game400", MeasureGame400},
                                                   {"drawing", MeasureDrawing},
                                                   {"save", MeasureSaveFrame},
                                                   {"levels", MeasureLevels},
                                                   {"start", MeasureStart}}};

constexpr int StartsTimed = 3;

/// As the members of a JSON record.
std::string Format(const Figures& figures) {
    std::vector<std::string> members;
    for (const auto& [name, value] : figures) {
        // Hundredths, or two digits of what is smaller than 1.
        const double shown =
            std::abs(value) >= 1 ? std::round(value * 100) / 100 : std::stod(fmt::format("{:.2g}", value));
        members.push_back(fmt::format(R"("{}":{:g})", name, shown));
    }
    return fmt::format("{}", fmt::join(members, ","));
}

// Runs this same program again with `name` as its argument and returns what it printed, without
// line breaks. The path travels in an environment variable, so the shell does not split or expand
// it, and `exec` makes the shell become the measurement instead of waiting beside it.
std::string TakeInNewProcess(std::string_view name) {
    setenv("BRAK_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    FILE* output = popen(fmt::format(R"(exec "$BRAK_BENCH" {})", name).c_str(), "r");
    std::string members;
    // Reads to the end before `pclose` waits, or a child with much to print could block on a full
    // pipe. A failed `popen` skips the loop and is reported below.
    for (int next = 0; output && (next = std::fgetc(output)) != EOF;)
        if (next != '\n') members += static_cast<char>(next);
    if (!output || pclose(output) != 0) throw std::runtime_error(fmt::format("the measurement \"{}\" failed", name));
    return members;
}

// Times the whole life of a process, its shell and its exit included. The median of three ignores
// one odd run.
double TimeStart() {
    std::vector<double> times;
    for (int i = 0; i < StartsTimed; ++i) {
        const double start = WallMs();
        TakeInNewProcess("start");
        times.push_back(WallMs() - start);
    }
    return Median(times);
}

/// Of the hungriest measurement so far.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives the resident size in kilobytes, and for children it is the largest one waited
    // for, not their sum.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

std::string TakeAll() {
    std::string members;
    // "start" is passed over because it returns no figures, and its empty text would leave a stray
    // comma in the JSON.
    for (const Measurement& measurement : Measurements)
        if (measurement.take != MeasureStart) members += TakeInNewProcess(measurement.name) + ",";
    // A braced list is evaluated from left to right, so the peak is read after the timed starts
    // have ended and counts them too.
    return "{" + members + Format({{"startMs", TimeStart()}, {"peakMb", PeakMegabytes()}}) + "}";
}

// The members come without braces, since `TakeAll` joins those of several processes into one
// record.
std::string TakeOne(std::string_view name) {
    std::string names;
    for (const Measurement& measurement : Measurements) {
        if (measurement.name == name) return Format(measurement.take());
        names += fmt::format(" {}", measurement.name);
    }
    throw std::runtime_error("give no argument, or one of:" + names);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        fmt::print("{}\n", argc == 1 ? TakeAll() : TakeOne(argc == 2 ? argv[1] : ""));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
}
