/*
 * Counts `curTime` up through a cycle and shows or hides the harmful parts when it enters or
 * leaves the strike. `Play` resets the count and restarts the clip; after `Stop`, `OnFrame` does
 * nothing until `Play` is called.
 */
#include "gameplay/level/TrapComp.h"

#include "engine/core/Clock.h"

using namespace engine;

void TrapComp::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields("anim", ownAnim)("trapTriggerTime", trapTriggerTime)("trapDuration", trapDuration);
}

void TrapComp::OnStart() {
    FindOwnAnim();
    Play();
}

void TrapComp::OnFrame() {
    if (!isWork) return;
    curTime += Clock::Delta();
    const float strikeEnd = trapTriggerTime + trapDuration;
    // With the defaults the strike ends at 10 + 1 = 11, later than the interval of 10, so the
    // cycle lasts 11 seconds.
    if (curTime >= std::max(strikeEnd, interval)) {
        Play();
        // When the strike fills the end of the cycle, the branch below never sees a time after it,
        // so the parts are hidden here.
        if (isShowingTrap) HideTrap();
    } else if (const bool isStriking = trapTriggerTime <= curTime && curTime <= strikeEnd;
               isStriking != isShowingTrap) {
        isStriking ? ShowTrap() : HideTrap();
    }
}

void TrapComp::Play() {
    curTime = 0;
    isWork = true;
    StopAnim();  // Or a clip as long as the cycle might still be playing, and would not begin again.
    PlayAnim(ownAnim);
}

void TrapComp::Stop() {
    curTime = 0;
    isWork = false;
}

void TrapComp::ShowTrap() {
    isShowingTrap = true;
    SetTrapActive(true);
}

void TrapComp::HideTrap() {
    isShowingTrap = false;
    SetTrapActive(false);
}
