#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// Names one `Tracked` thing for as long as it lives. A slot is reused, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Tracked;
    static std::uint32_t* generations;
};

/// Base of everything that a `Ref` can point at or that can own a callback.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Handle GetHandle() const { return handle; }
    /// False from destruction on, while the memory still waits for the end of the frame.
    bool IsAlive() const { return handle.IsAlive(); }

protected:
    /// Empties every `Ref` to this and silences every callback it owns.
    void Expire();

private:
    Handle handle;
};

/// Keeps the memory of something destroyed until the frame ends, so that `this` stays valid in any running handler.
void FreeAtEndOfFrame(std::unique_ptr<Tracked> remains);
/// The frame loop's half of `FreeAtEndOfFrame`.
void FreeRemains();

/// Ends the process, saying what holds the reference at `ref`.
[[noreturn]] void AbortOnEmptyRef(const void* ref);
/// Names what holds the reference at an address, such as "a field of Player on Actors/Player"; empty when nobody
/// knows. The scene installs one, since the core knows nothing of components.
using RefHolderTeller = std::string (*)(const void* ref);
void SetRefHolderTeller(RefHolderTeller teller);

/// The way to keep an object, component or UI object past the current call: it reads as empty once that is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) AbortOnEmptyRef(this);
        return alive;
    }

private:
    T* target = nullptr;
    Handle handle;
};

}  // namespace engine
