#include "engine/core/Ref.h"

#include <cstdlib>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Room for this many things alive at once. The table never moves, so that another thread may check the handle of
/// something that outlives its call (a log listener's owner) while this one makes things. Untouched pages cost nothing.
constexpr std::uint32_t MaxSlots = 1 << 22;
/// Slot 0 is never handed out and never expires: it is the slot of every default handle.
std::uint32_t table[MaxSlots];

struct Slots {
    std::uint32_t used = 1;
    std::vector<std::uint32_t> unused;
    std::vector<std::unique_ptr<Tracked>> remains;
    RefHolderTeller teller = nullptr;
};

}  // namespace

constinit std::uint32_t* Handle::generations = table;

Tracked::Tracked() {
    auto& slots = Immortal<Slots>();
    if (slots.unused.empty()) {
        if (slots.used == MaxSlots) {
            Log::Problem("more than {} objects, components and callbacks' owners at once", MaxSlots);
            std::abort();
        }
        table[slots.used] = 1;
        slots.unused.push_back(slots.used++);
    }
    handle.slot = slots.unused.back();
    handle.generation = table[handle.slot];
    slots.unused.pop_back();
}

void Tracked::Expire() {
    if (!IsAlive()) return;
    auto& slots = Immortal<Slots>();
    ++table[handle.slot];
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

void SetRefHolderTeller(RefHolderTeller teller) { Immortal<Slots>().teller = teller; }

void AbortOnEmptyRef(const void* ref) {
    const RefHolderTeller teller = Immortal<Slots>().teller;
    const std::string holder = teller ? teller(ref) : "";
    Log::Problem("an empty reference was followed{}", holder.empty() ? "" : ": " + holder);
    std::abort();
}

}  // namespace engine
