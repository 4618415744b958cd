#include "engine/core/Ref.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Slot 0 is never handed out and never expires: it is the slot of every default handle.
std::uint32_t slotZero = 0;

struct Slots {
    std::vector<std::uint32_t> generations{slotZero};
    std::vector<std::uint32_t> unused;
    std::vector<std::unique_ptr<Tracked>> remains;
};

}  // namespace

constinit std::uint32_t* Handle::generations = &slotZero;

Tracked::Tracked() {
    auto& slots = Immortal<Slots>();
    if (slots.unused.empty()) {
        slots.unused.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Handle::generations = slots.generations.data();
    }
    handle.slot = slots.unused.back();
    handle.generation = slots.generations[handle.slot];
    slots.unused.pop_back();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    auto& slots = Immortal<Slots>();
    ++slots.generations[handle.slot];
    slots.unused.push_back(handle.slot);
}

void FreeAtEndOfFrame(std::unique_ptr<Tracked> remains) { Immortal<Slots>().remains.push_back(std::move(remains)); }

void FreeRemains() {
    auto& remains = Immortal<Slots>().remains;
    while (!remains.empty()) {
        const auto last = std::move(remains.back());  // Its destructor may add more.
        remains.pop_back();
    }
}

void AbortOnEmptyRef() {
    Log::Problem("an empty reference was followed");
    std::abort();
}

}  // namespace engine
