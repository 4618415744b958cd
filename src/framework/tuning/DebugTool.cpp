/*
 * Fills the tuning object's fields from scene data and publishes the object through `singleton`
 * once it is created. Creation also hooks the long-press counter to the input manager and reads
 * the stored slot button choice, which `SlotBtnType` later resets. `Singleton` gives null until
 * `OnCreate` has run.
 */
#include "framework/tuning/DebugTool.h"

#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/ads/AdsIDs.h"
#include "gameplay/input/InputManager.h"

using namespace engine;

namespace {

template <class T>
bool IsPositive(const std::any& value) {
    // The cast matches the exact type only: a `long` or an unsigned value gives null here and so
    // counts as not positive. For `bool`, `T()` is false, so only true passes.
    const T* held = std::any_cast<T>(&value);
    return held && *held > T();
}

}  // namespace

void DebugTool::Describe(Fields& fields) {
    fields("IsDebug", IsDebug)("IsUnlockAllWeapon", IsUnlockAllWeapon)("UseOldUnlockWeapon", UseOldUnlockWeapon);
    fields("Diamond", Diamond)("weaponId", weaponId)("skinId", skinId)("motionId", motionId);
    fields("testRewardId", testRewardId)("mSlotBtnType", mSlotBtnType)("golfFlyCount", golfFlyCount);
    fields("maxEnemyCount", maxEnemyCount)("fallDownSpeed", fallDownSpeed);
    fields.NumberText<float>("turnMin", turnMin).NumberText<float>("turnMax", turnMax);
    fields.NumberText<int>("turnAccelerate", turnAccelerate);
    fields("IsCloseGuide", IsCloseGuide)("startLevel", startLevel)("Money", Money)("IsTestClick", IsTestClick);
    fields("VersionChecker", VersionChecker)("joyRate", joyRate)("interval", interval)("curTime", curTime);
    fields("longPressCount", longPressCount);
}

void DebugTool::OnCreate() {
    singleton = this;
    InputManager::Singleton().RegisterSceneLongPressHandle({this, &DebugTool::OnLongPress});
    // The field's present value is the fallback when no choice is stored.
    mSlotBtnType = Preferences::GetInt(AdsIDs::slotButtonType, mSlotBtnType);
}

int DebugTool::SlotBtnType() {
    // The exchange makes the field 0 before it is compared, so the preference is written only on a
    // call that finds another value; later calls just return 0.
    if (std::exchange(mSlotBtnType, 0) != 0) Preferences::SetInt(AdsIDs::slotButtonType, 0);
    return mSlotBtnType;
}

bool DebugTool::Do(const std::any& value) const {
    if (IsDebug) return false;
    return IsPositive<int>(value) || IsPositive<float>(value) || IsPositive<double>(value) || IsPositive<bool>(value);
}

std::optional<std::string> DebugTool::GetBuildPara(const std::string& key) {
    return Resources::Read("BuildPara/" + key + ".txt");
}
