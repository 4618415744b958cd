/*
 * Follows contacts across steps and raises the enter, stay and exit hooks. A step calls
 * `BeginStep`, adds what it finds, calls `Match` to carry over what was known, and calls `Report`
 * last. Serials identify the pairs, so a collider that was removed or renewed in between no longer
 * matches its old contacts.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

namespace engine {
namespace {

using Hook = void (Component::*)(Collider&);

constexpr float EnterGap = 0.005f;
constexpr float GroundEnterGap = 0.02f;

// Overlaps with a trigger begin at once. A solid contact at a gap of 0.01 begins only if it has
// grip or took an impulse.
bool HasBegun(const Contact& contact) {
    const auto& touch = contact.touch;
    return !touch || contact.impulse > 0 || touch->gap <= (touch->hasGrip ? GroundEnterGap : EnterGap);
}

// Removal sets the serial to 0 and renewal raises it, so either one silences the contact.
bool IsUnchanged(Collider* collider, std::uint32_t serial) {
    return collider && Solid::Of(*collider).serial == serial && !collider->Object().IsDoomed();
}

void Tell(Collider& listener, Collider& other, Hook hook) {
    const SceneObject& object = listener.Object();
    // The count and states are read anew each time, because a hook may change the object or
    // destroy the other collider.
    for (int i = 0; i < object.ComponentCount() && object.IsActive() && other.IsAlive(); ++i)
        (object.ComponentAt(i).*hook)(other);
}

/// What the first to hear of a contact does to itself does not keep the news from the second.
void Deliver(const Contact& contact, Hook onSolid, Hook onTrigger, bool isStay = false) {
    if (!IsUnchanged(contact.a, contact.serialA) || !IsUnchanged(contact.b, contact.serialB)) return;
    Collider& a = *contact.a;
    Collider& b = *contact.b;
    const Hook hook = contact.touch ? onSolid : onTrigger;
    if (!isStay || a.reportsStay) Tell(a, b, hook);
    // The first listener's hooks may have removed or renewed `b`, so it is checked again.
    if ((!isStay || b.reportsStay) && IsUnchanged(contact.b, contact.serialB)) Tell(b, a, hook);
}

}  // namespace

Contact::Contact(Solid& first, Solid& second, std::optional<Touch> touch)
    : a(first.collider), b(second.collider), serialA(first.serial), serialB(second.serial), touch(touch) {}

void Contacts::BeginStep() {
    std::swap(current, previous);
    current.clear();
    found.clear();
    ended.clear();
}

std::span<Contact> Contacts::Match() {
    order.clear();
    // Pairs of key and index are sorted in place of the contacts themselves.
    for (const Contact& contact : found) order.emplace_back(contact.Key(), order.size());
    std::ranges::sort(order, {}, &decltype(order)::value_type::first);

    auto old = previous.begin();
    // Both lists are in key order, so one pass merges them. With old keys 3, 5, 9 and new keys 5,
    // 7, contact 5 carries over while 3 and 9 end.
    const auto endAllBefore = [&](std::uint64_t key) {
        // A contact whose enter was never raised gets no exit.
        for (; old != previous.end() && old->Key() < key; ++old)
            if (old->isReported) ended.push_back(*old);
    };
    for (const auto& [key, index] : order) {
        Contact& contact = current.emplace_back(found[index]);
        endAllBefore(key);
        if (old == previous.end() || old->Key() != key) continue;
        contact.impulse = old->impulse;
        contact.isReported = old->isReported;
        ++old;
    }
    endAllBefore(std::numeric_limits<std::uint64_t>::max());
    return current;
}

void Contacts::Report() {
    staying.clear();
    for (Contact& contact : current) {
        // Stays are gathered before this step's enters are marked, so a contact never gets both in
        // one step.
        if (contact.isReported) {
            if (contact.a && contact.b && (contact.a->reportsStay || contact.b->reportsStay))
                staying.push_back(&contact);
        } else if (HasBegun(contact)) {
            contact.isReported = true;
            Deliver(contact, &Component::OnCollide, &Component::OnTriggerEnter);
        }
    }
    for (const Contact* contact : staying)
        Deliver(*contact, &Component::OnCollideStay, &Component::OnTriggerStay, true);
    for (const Contact& contact : ended) Deliver(contact, &Component::OnCollideEnd, &Component::OnTriggerExit);
}

}  // namespace engine
