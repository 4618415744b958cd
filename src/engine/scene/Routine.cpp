/*
 * Keeps the started routines in one list and resumes those whose wait is over, in two passes per
 * frame: `Update` and `UpdateEndOfFrame`. Each step leaves behind a due time and the earliest pass
 * that may resume it. Stopping just marks a task, and the end of a pass removes the marked ones.
 */
#include "engine/scene/Routine.h"

#include <list>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"

namespace engine::Routines {
namespace {

struct Task {
    int id;
    Owner owner;
    Routine routine;
    bool isOver = false;
    bool isEndOfFrame = false;
    double dueTime = 0;
    std::uint64_t notBeforePass = 0;

    bool IsOver() const { return isOver || !owner.IsAlive(); }
};

struct State {
    std::list<Task> tasks;  ///< A list, so that a step may start routines while it is walked.
    int lastId = 0;
    std::uint64_t frame = 0;      ///< Counts the frames that have ended.
    std::uint64_t endPasses = 0;  ///< Counts the ends of frames that have begun.
};

void RunStep(Task& task) {
    if (!task.routine.Advance()) {
        task.isOver = true;
        return;
    }
    const auto& state = Immortal<State>();
    const Wait wait = task.routine.Waiting();
    task.isEndOfFrame = wait.isEndOfFrame;
    task.dueTime = Clock::GameTime() + wait.seconds;
    // With `frame` at 7, a wait for the next frame gets 8, so this frame's `Update`, which passes
    // 7, cannot resume it again.
    task.notBeforePass = (wait.isEndOfFrame ? state.endPasses : state.frame) + 1;
}

void ResumeDue(bool isEndOfFrame, std::uint64_t pass) {
    constexpr double roundingError = 1e-5;
    auto& tasks = Immortal<State>().tasks;
    for (Task& task : tasks) {
        const bool isDue = task.notBeforePass <= pass && task.dueTime <= Clock::GameTime() + roundingError;
        if (task.isEndOfFrame == isEndOfFrame && isDue && !task.IsOver()) RunStep(task);
    }
    // Removal waits until the walk is over, because a routine may stop itself, and its coroutine
    // must not be destroyed while it runs.
    tasks.remove_if(std::mem_fn(&Task::IsOver));
}

}  // namespace

int Start(Owner owner, Routine routine) {
    auto& state = Immortal<State>();
    Task& task = state.tasks.emplace_back(Task{++state.lastId, owner, std::move(routine)});
    if (!task.IsOver()) RunStep(task);
    return task.id;
}

void Stop(int id) {
    for (Task& task : Immortal<State>().tasks) task.isOver |= task.id == id;
}

void StopAll(Owner owner) {
    for (Task& task : Immortal<State>().tasks) task.isOver |= task.owner == owner;
}

void Update() { ResumeDue(false, Immortal<State>().frame); }

void UpdateEndOfFrame() {
    auto& state = Immortal<State>();
    // `endPasses` rises before the steps, so an end-of-frame wait yielded in one of them falls to
    // the next frame's end. `frame` rises after them, or a next-frame wait yielded here would skip
    // a frame.
    ResumeDue(true, ++state.endPasses);
    ++state.frame;
}

}  // namespace engine::Routines
