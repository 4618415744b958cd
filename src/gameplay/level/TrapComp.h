#pragma once

#include "gameplay/level/Trap.h"

/// A trap that strikes once in every cycle. A cycle lasts `interval`, or until the strike is over if that is longer.
class TrapComp final : public Trap {
public:
    void Describe(engine::Fields& fields) override;

    /// Begins a cycle.
    void Play();
    void Stop();

    void ShowTrap();
    void HideTrap();
    void SetTrapActive(bool isActive) { SetObjActive(trapBox, trapBoxs, isActive); }

private:
    void OnStart() override;
    void OnFrame() override;

    float trapTriggerTime = 10;  ///< Seconds into the cycle.
    float trapDuration = 1;
    bool isShowingTrap = false;
};
