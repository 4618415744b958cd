#pragma once

#include <string>

#include "engine/core/Multicast.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "gameplay/level/Trap.h"

/// A trap that tagged colliders open and close by entering its trigger. After an opening it cools down for `interval`.
class TrapTrigger final : public Trap {
public:
    float autoCloseTime = 0;  ///< Above 0, an opened trap goes on closing and opening by itself at this period.
    bool isOn = true;         ///< Open, and so harmful.

    void Describe(engine::Fields& fields) override;

    /// Sets it working, or deaf.
    void Play(bool works);
    /// How many openings are allowed; 0 or less is no limit.
    void SetTriggerMaxCount(int count) { triggerMaxCount = remainCount = count; }

    void SwitchTrap(bool opens) { opens ? Open() : Close(); }
    void Open();
    void Close();
    void ShowTrap();
    void HideTrap();
    /// Without clips or callbacks.
    void SetTrapActive(bool isActive);
    void SetActiveOnceBoxs(bool isActive) { SetObjActive(onceTrapBox, onceTrapBoxs, isActive); }

    void RegisterOpenAction(const engine::Action& action) { openAction.Add(action); }
    void UnRegisterOpenAction(const engine::Action& action) { openAction.Remove(action); }
    void RegisterCloseAction(const engine::Action& action) { closeAction.Add(action); }
    void UnRegisterCloseAction(const engine::Action& action) { closeAction.Remove(action); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsOperatedBy(const engine::SceneObject& object) const;
    void ArmTimer();
    void Toggle();

    int triggerMaxCount = -1;
    int remainCount = 0;
    engine::Ref<engine::Collider> trigger;
    int triggerId = 100;  ///< With `triggerList`, the tag values that operate it.
    std::vector<int> triggerList;

    ObjectRef onceTrapBox;  ///< With `onceTrapBoxs`, gone from the first opening by a collider.
    std::vector<ObjectRef> onceTrapBoxs;
    ObjectRef trapCloseBox;  ///< With `trapCloseBoxs`, shown while it is closed.
    std::vector<ObjectRef> trapCloseBoxs;

    std::string openAnimName, closeAnimName;
    engine::Ref<engine::Animation> openAnim, closeAnim;  ///< They play "on" and "off".

    engine::Multicast<void()> openAction, closeAction;
    int timer = engine::Tweens::None;
};
