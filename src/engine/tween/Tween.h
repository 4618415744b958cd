#pragma once

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

namespace engine {

/// One running tween or delayed call. `Tweens` hands it out to be set up in the same statement; keep only its `Id`.
/// It ends silently when an owner of its callbacks, or the thing it is bound to, is destroyed.
class Tween {
public:
    static constexpr int Endless = -1;

    int Id() const { return id; }

    Tween& WithEase(Ease newEase) {
        ease = newEase;
        return *this;
    }
    /// Waits before the first update.
    Tween& After(float seconds) {
        elapsed = -seconds;
        return *this;
    }
    /// Runs this many times in all, counting the run in progress. A delayed call fires at the end of each.
    Tween& Repeat(int count) {
        runsLeft = count;
        return *this;
    }
    int RunsLeft() const { return runsLeft; }
    /// Runs at the end of the last run, and not when the tween is cancelled.
    Tween& OnComplete(Action action) {
        onComplete = std::move(action);
        return *this;
    }
    /// Makes it one of the tweens that `Tweens::CancelAll` of `target` cancels. It runs on while that is inactive.
    Tween& BindTo(const Tracked* target) {
        bound = target ? Owner(target) : NoOwner;
        return *this;
    }

private:
    friend class Tweens;

    bool IsOver() const;
    void Advance(float delta);

    int id = 0;
    bool isOver = false;
    Ease ease = Ease::Linear;
    int runsLeft = 1;
    float from = 0;
    float to = 1;
    double duration = 0;
    double elapsed = 0;
    Owner bound;
    Delegate<void(float)> onUpdate;
    Action onRunEnd;
    Action onComplete;
};

}  // namespace engine
