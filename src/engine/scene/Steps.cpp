/*
 * Keeps components that wait for their start in one list, and started ones in a list per step.
 * `Enlist` chooses the lists. `Run` first works off the waiting list through `RunStarts`, then
 * calls the step's hook on live components and drops the entries that no longer belong.
 */
#include "engine/scene/Steps.h"

#include <vector>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

/// Walked by index, because any step may add to them.
struct Lists {
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> byStep;
};

}  // namespace

void Steps::Enlist(Component& component) {
    auto& lists = Immortal<Lists>();
    if (!component.isStarted) {
        lists.unstarted.emplace_back(component);
        return;
    }
    for (int step = 0; step < Component::StepCount; ++step) {
        if (component.ignores[step] || component.isListed[step]) continue;
        component.isListed[step] = true;
        lists.byStep[step].emplace_back(component);
    }
}

void Steps::RunStarts() {
    auto& unstarted = Immortal<Lists>().unstarted;
    // The size is read anew each time, so a component enlisted by an `OnStart` is started in this
    // same call.
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i];
        if (!component || !component->isLive || component->isStarted) continue;
        // Set before `Enlist`, which would otherwise put the component back on the waiting list.
        component->isStarted = true;
        Enlist(*component);
        component->OnStart();
    }
    unstarted.clear();
}

void Steps::Run(Component::Step step, void (Component::*hook)()) {
    RunStarts();
    auto& list = Immortal<Lists>().byStep[step];
    // The count is fixed here, so a component that a hook adds waits for the next run.
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]; component && component->isLive) (component->*hook)();

    std::erase_if(list, [step](Component* component) {
        // A cleared flag lets `Enlist` add the component again later.
        if (component) component->isListed[step] = component->isLive && !component->ignores[step];
        return !component || !component->isListed[step];
    });
}

}  // namespace engine
