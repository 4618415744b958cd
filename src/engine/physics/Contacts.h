#pragma once

#include <span>
#include <vector>

#include "engine/physics/Solid.h"
#include "engine/physics/Touch.h"

namespace engine {

/// Two colliders that overlap or nearly touch in one physics step.
struct Contact {
    Contact(Solid& first, Solid& second, std::optional<Touch> touch);

    /// The same in every step, until one of them starts afresh.
    std::uint64_t Key() const { return std::uint64_t{std::min(serialA, serialB)} << 32 | std::max(serialA, serialB); }

    Ref<Collider> a, b;
    std::uint32_t serialA, serialB;
    std::optional<Touch> touch;  ///< Of `a` with `b`; nothing where one of them is a trigger.
    float impulse = 0;           ///< What it took to keep them apart.
    bool isReported = false;     ///< Its enter has been raised.
};

/// Remembers contacts from step to step, and tells the components which have begun, go on and have ended.
class Contacts {
public:
    /// A solid contact ends beyond this gap. It begins much nearer, so that a tremble raises no exit.
    static constexpr float Reach = 0.04f;

    void BeginStep();
    void Add(const Contact& contact) { found.push_back(contact); }
    /// After the last `Add`: this step's contacts in a fixed order, each with what is known of it from the last step.
    std::span<Contact> Match();
    /// Enters, then stays, then exits. The handlers may do anything to the scene.
    void Report();

private:
    std::vector<Contact> found, current, previous, ended;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
    std::vector<const Contact*> staying;
};

}  // namespace engine
