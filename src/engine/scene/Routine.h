#pragma once

#include <coroutine>
#include <utility>

#include "engine/core/Delegate.h"

namespace engine {

/// What a routine yields: when its next step is to run.
struct Wait {
    float seconds = 0;  ///< Of game time.
    bool isEndOfFrame = false;

    static Wait NextFrame() { return {}; }
    /// Never ends in the frame in which it began.
    static Wait Seconds(float seconds) { return {seconds, false}; }
    /// The end of this frame; the end of the next one when this frame's end is already running.
    static Wait EndOfFrame() { return {0, true}; }
};

/// A task that runs in steps: a coroutine that says `co_yield Wait::...` between them.
/// Take parameters by value, and write it as a function or method, never as a capturing lambda.
class Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Wait yielded) {
            wait = yielded;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs one step. False when the routine has finished, or is empty.
    bool Advance() {
        if (coroutine && !coroutine.done()) coroutine.resume();
        return coroutine && !coroutine.done();
    }
    /// What the last step yielded.
    Wait Waiting() const { return coroutine.promise().wait; }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// Resumes routines when their waits are over, in the order in which they were started.
namespace Routines {

/// Runs the first step at once. The routine is dropped when its owner is destroyed. Ids start at 1.
int Start(Owner owner, Routine routine);
/// Safe for a finished routine, and from inside the routine itself.
void Stop(int id);
void StopAll(Owner owner);

// The frame loop's side.
void Update();
void UpdateEndOfFrame();

}  // namespace Routines
}  // namespace engine
