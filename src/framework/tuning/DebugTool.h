#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

/// The start scene's tuning object: what a new save holds, the debug switches, and a few numbers of play.
class DebugTool final : public engine::Component {
public:
    static constexpr int NoTestReward = -1;

    int testRewardId = NoTestReward;  ///< 0 to 4 forces the tier of the next slot spin.
    bool UseOldUnlockWeapon = true;   ///< Off: weapons unlock by level, and the lucky wheel opens.
    bool IsDebug = true;              ///< Shows the developer panel.
    bool IsUnlockAllWeapon = false;   ///< Counts only with `IsDebug`.
    int golfFlyCount = 10;            ///< Coins in a flight of several.
    int maxEnemyCount = 200;
    float fallDownSpeed = 5;  ///< Of a falling enemy.

    // Settings that scenes may carry and nothing reads any more.
    bool IsCloseGuide = false;
    int startLevel = 1;
    float Money = 1.5f;
    bool IsTestClick = false;
    bool VersionChecker = true;
    std::string joyRate = "30";

    // A new save.
    int Diamond = 900000;  ///< Its gold.
    int weaponId = 2;
    int skinId = 2;
    int motionId = 1;

    // The smooth turn of characters. Texts, parsed at each use; an empty one leaves the character's own value. Content
    // that gives one has to give a number, a whole one for `turnAccelerate`.
    std::string turnMin = "5";
    std::string turnMax = "50";
    std::string turnAccelerate = "7";

    static DebugTool* Singleton() { return singleton; }

    void Describe(engine::Fields& fields) override;

    /// Always 0: the other look of the slot button is retired, and a stored choice of it is reset.
    int SlotBtnType();
    /// Whether `value` is a true flag or a number above 0; never while `IsDebug` is on.
    bool Do(const std::any& value) const;
    /// The text of a ".txt" resource under "BuildPara/".
    static std::optional<std::string> GetBuildPara(const std::string& key);

private:
    void OnCreate() override;
    void OnLongPress(const engine::LongPressGesture&) { ++longPressCount; }

    static inline engine::Ref<DebugTool> singleton;

    int mSlotBtnType = 1;
    int longPressCount = 0;
    // Kept from scenes, read by nothing.
    float interval = 5;
    float curTime = 0;
};
