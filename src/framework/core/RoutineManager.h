#pragma once

#include <cstdint>
#include <map>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

/// Hosts frame-stepped tasks that can be paused, resumed and removed by id, on a hidden object of its own.
class RoutineManager final : public engine::Component {
public:
    using TaskId = std::int64_t;
    static constexpr TaskId NoTask = -1;

    /// Makes the host when there is none.
    static RoutineManager& Singleton();

    /// Runs the first step at once. The task ends with its `owner`. `NoTask` while the host is switched off.
    TaskId AddRoutine(engine::Routine routine, engine::Owner owner = engine::NoOwner);
    void RemoveRoutine(TaskId id) { mRoutines.erase(id); }
    void PauseRoutine(TaskId id) { SetPaused(id, true); }
    void ResumeRoutine(TaskId id) { SetPaused(id, false); }

    /// A negative delay calls back before this returns.
    TaskId DelayedCall(float delayedTime, engine::Action callback);

private:
    struct RoutineTask {
        engine::Owner owner;
        bool Paused = false;
    };

    static engine::Routine delayedCallImpl(float delayedTime, engine::Action callback);
    engine::Routine RoutineWrapper(TaskId id, engine::Routine routine);
    void SetPaused(TaskId id, bool isPaused);

    std::map<TaskId, RoutineTask> mRoutines;  ///< A task runs for as long as it is in here.
};
