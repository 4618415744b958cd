/*
 * Measures time and memory requests. The global `new` and `delete` are replaced for the whole
 * program, and Bullet and Detour are pointed at the same counting function, so one counter covers
 * them all.
 */
#include "Measure.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <new>

namespace {

constexpr int GatheringSeconds = 4;
constexpr int TimedSeconds = 21;

// One counter for each thread: it needs no lock, and work on other threads does not show in it.
thread_local std::uint64_t allocations = 0;

void* CountedAllocate(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which `new` would take for a lack of memory.
    return std::malloc(std::max<std::size_t>(size, 1));
}

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Not inlined, or the compiler takes `free` for the wrong partner of `new`.
void* operator new(std::size_t size) {
    if (void* memory = CountedAllocate(size)) return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocate(size); }
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::uint64_t AllocationCount() {
    // The libraries are counted from the first call on, so call this before the work as well as
    // after it.
    btAlignedAllocSetCustom(CountedAllocate, std::free);
    dtAllocSetCustom([](std::size_t size, dtAllocHint) { return CountedAllocate(size); }, std::free);
    return allocations;
}

double CpuMs() { return Milliseconds(CLOCK_THREAD_CPUTIME_ID); }
double WallMs() { return Milliseconds(CLOCK_MONOTONIC); }

double Median(std::vector<double> samples) {
    // There must be at least one sample. Of an even number this takes the upper middle one: the
    // third smallest of four.
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

double TimeGameSeconds(const std::function<void()>& runSecond) {
    std::vector<double> times;
    // Seconds -4 to -1 are run but not noted; 0 to 20 give 21 samples, of which the eleventh in
    // size is the result.
    for (int second = -GatheringSeconds; second < TimedSeconds; ++second) {
        const double start = CpuMs();
        runSecond();
        if (second >= 0) times.push_back(CpuMs() - start);
    }
    return Median(times);
}
