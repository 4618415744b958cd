/*
 * Drives each task through a wrapper routine that advances the caller's routine step by step. The
 * entry in mRoutines controls it: before each step the wrapper looks there for removal, pause and
 * a living owner.
 */
#include "framework/core/RoutineManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/core/IdAssginer.h"

using namespace engine;

RoutineManager& RoutineManager::Singleton() {
    static Ref<RoutineManager> instance;
    // The reference is empty on first use and once the host has been destroyed; both lead to a new
    // host.
    if (!instance) {
        SceneObject& host = Scene::Create("_RoutineManager_");
        host.survivesSceneChange = true;
        instance = host.Add<RoutineManager>();
    }
    return *instance;
}

RoutineManager::TaskId RoutineManager::AddRoutine(Routine routine, Owner owner) {
    if (!Object().IsActiveSelf()) return NoTask;
    const TaskId id = IdAssginer::getId(IdAssginer::IdType::RoutineId);
    // The entry must exist before the start, since the wrapper runs at once and would end without
    // it.
    mRoutines[id] = {owner};
    Routines::Start(this, RoutineWrapper(id, std::move(routine)));
    return id;
}

Routine RoutineManager::RoutineWrapper(TaskId id, Routine routine) {
    while (mRoutines.contains(id) && mRoutines[id].owner.IsAlive()) {
        // A task paused during a wait finishes that wait first, then is held here frame by frame
        // without being advanced.
        if (mRoutines[id].Paused)
            co_yield Wait::NextFrame();
        else if (routine.Advance())
            co_yield routine.Waiting();
        else
            break;
    }
    mRoutines.erase(id);
}

void RoutineManager::SetPaused(TaskId id, bool isPaused) {
    if (const auto task = mRoutines.find(id); task != mRoutines.end())
        task->second.Paused = isPaused;
    else
        Log::Error("Routine: {} is not exist!", id);
}

RoutineManager::TaskId RoutineManager::DelayedCall(float delayedTime, Action callback) {
    return AddRoutine(delayedCallImpl(delayedTime, std::move(callback)));
}

Routine RoutineManager::delayedCallImpl(float delayedTime, Action callback) {
    // A delay of 0 still goes through a wait; only a negative one skips it.
    if (delayedTime >= 0) co_yield Wait::Seconds(delayedTime);
    callback();
}
