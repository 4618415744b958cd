/*
 * Opens and closes a trap on behalf of tagged colliders, a repeating timer and direct callers.
 * They all end in `Open` or `Close`, which set `isOn`, play clips, run the registered actions and
 * swap the open parts with the closed ones. The cooldown and the number of openings left hold back
 * colliders only.
 */
#include "gameplay/level/TrapTrigger.h"

#include <algorithm>

#include "data/tags/DataComponent.h"
#include "engine/core/Clock.h"

using namespace engine;

void TrapTrigger::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields("isOn", isOn)("autoCloseTime", autoCloseTime)("triggerMaxCount", triggerMaxCount);
    fields("trigger", trigger)("triggerId", triggerId)("triggerList", triggerList);
    fields("onceTrapBox", onceTrapBox)("onceTrapBoxs", onceTrapBoxs);
    fields("trapCloseBox", trapCloseBox)("trapCloseBoxs", trapCloseBoxs);
    fields("ctrAnim", ownAnim)("openAnimName", openAnimName)("closeAnimName", closeAnimName);
    fields("openAnim", openAnim)("closeAnim", closeAnim);
}

void TrapTrigger::OnStart() {
    FindOwnAnim();
    SwitchTrap(isOn);
    Play(isWork);
    // Filled last, so that an opening made by `SwitchTrap` above does not use up one of those
    // allowed.
    remainCount = triggerMaxCount;
}

void TrapTrigger::OnFrame() {
    if (isWork && curTime >= 0) curTime -= Clock::Delta();
}

void TrapTrigger::OnTriggerEnter(Collider& other) {
    // With a limit of 2, the second opening brings the count to 0, and from then on colliders are
    // ignored, for closing too. Openings by timer or by direct call are counted as well.
    const bool isUsedUp = triggerMaxCount > 0 && remainCount <= 0;
    if (!isWork || isUsedUp || !IsOperatedBy(other.Object())) return;
    // Closing needs no wait; opening needs the cooldown from the last opening to have run out.
    if (isOn) {
        Close();
    } else if (curTime <= 0) {
        Open();
        SetActiveOnceBoxs(false);
    }
}

bool TrapTrigger::IsOperatedBy(const SceneObject& object) const {
    const DataComponent* tags = object.Get<DataComponent>();
    if (!tags) return false;
    const int value = tags->GetIntData(TagID::TrapTrigger);
    return value == triggerId || std::ranges::find(triggerList, value) != triggerList.end();
}

void TrapTrigger::Play(bool works) {
    isWork = works;
    if (trigger) trigger->SetEnabled(works);
}

void TrapTrigger::Open() {
    isOn = true;
    curTime = interval;
    ShowTrap();
    if (remainCount > 0) --remainCount;
    ArmTimer();
}

void TrapTrigger::Close() {
    isOn = false;
    HideTrap();
}

void TrapTrigger::ArmTimer() {
    if (autoCloseTime <= 0) return;
    // One timer at a time: opening again before it fires starts the period afresh.
    Tweens::Cancel(timer);
    timer = Tweens::DelayedCall(autoCloseTime, {this, &TrapTrigger::Toggle}).Id();
}

void TrapTrigger::Toggle() {
    if (!isOn) return Open();
    Close();
    // `Open` arms the timer itself and `Close` does not, so the cycle would end here without this.
    ArmTimer();
}

void TrapTrigger::ShowTrap() {
    PlayAnim(ownAnim, openAnimName);
    PlayAnim(openAnim, "on");
    openAction();
    SetTrapActive(true);
}

void TrapTrigger::HideTrap() {
    // An empty name would play the default clip, which is wanted on opening but not on closing.
    if (!closeAnimName.empty()) PlayAnim(ownAnim, closeAnimName);
    PlayAnim(closeAnim, "off");
    closeAction();
    SetTrapActive(false);
}

void TrapTrigger::SetTrapActive(bool isActive) {
    SetObjActive(trapBox, trapBoxs, isActive);
    SetObjActive(trapCloseBox, trapCloseBoxs, !isActive);
}
