#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/player/LevelNumber.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/SingletonTemplate.h"
#include "gameplay/flow/BattleState.h"
#include "gameplay/flow/LevelBean.h"

class Player;

/// Owns the run: its state, the current level and sub-level, and the scene objects that the level is built from.
/// A level is a chain: start bridge, sub-level, bridge, ..., sub-level, end bridge.
class BrakGameCtr : public SingletonTemplate<BrakGameCtr> {
public:
    using Object = engine::SceneObject;
    using ObjectRef = engine::Ref<Object>;

    BattleState state = BattleState::Ready;
    bool isPause = false;  ///< The shop is shown, and the player ignores touches.
    int curLevelId = FirstLevel;
    int curLevelIndex = 0;  ///< The sub-level being played.
    std::shared_ptr<const LevelBean> levelItem;
    ObjectRef dieEftNode;  ///< The parent of the enemies' death effects.
    ObjectRef startBridge, endBridge;
    std::map<int, ObjectRef> birthList;  ///< By sub-level index, the bridge that leads into it.

    bool IsRunning() const { return state == BattleState::Running; }
    /// The player is on the platforms and may move. A touch of a kill volume ends it with the state still running.
    bool IsInPlay() const;

    // The run (BrakGameCtr.cpp)

    void Init();
    void InitBrakRole();
    /// The first touch on the home page.
    void FirstStart();
    void SetStartState();
    /// The player has died. A gold level counts as passed all the same.
    void GameOver();
    void OpenGameOverWindow();
    void GameBigLevelPass(int level);
    void OnBigLevelPass(int evtId, const std::any& index);
    void OnSmallLevelPass(int evtId, const std::any& index);
    void Restart();
    void NextStart();
    /// Builds the current level anew and shows the home page.
    void StartRunning();
    /// Writes the save document when the focus is lost.
    void save(bool hasFocus);
    /// Writes the save document when what it keeps has changed outside play: a purchase, a prize, a buff taken. Once
    /// a frame, so that what one tap changes is written once.
    void SaveOutsidePlay();

    bool IsGoldLevel() const { return levelItem && levelItem->type == LevelBean::GoldType; }
    /// Empty when there is no such sub-level.
    std::string GetCurZoneName(int index) const;
    /// 0 when the zone is not in the table.
    int GetCurZoneId(int index) const;

    // Going on after a death (BrakGameCtrContinue.cpp)

    void Continue();
    void HandlePlayerAndCameraStart();
    /// On the bridge that leads into the current sub-level.
    engine::Vec3 GetConfigContinuePos() const;
    /// Ground near the point that the camera frames.
    engine::Vec3 GetValidContinuePos() const;
    /// Whether there is ground at `pos`.
    static bool checkPos(engine::Vec3 pos);

    // Building and streaming (BrakGameCtrBuild.cpp)

    /// Tears down the last level, builds the first piece of this one, and places the player and the camera.
    void GameStart(int level, int index);
    /// Builds the next sub-level and hides the one two behind it.
    void LoadNextLevel();
    Object& LoadLevel(int level, int index);
    Object& InstanceLevel(int level, int index);
    void HandleInstanceLevel(int level, int index, Object& subLevel);
    void SetLevelPos(int level, int index, Object& subLevel);
    // The streaming path. A sub-level is small enough to be built within the call.
    void LoadLevelSync(int level, int index);
    void InstanceLevelASync(int level, int index, const engine::Delegate<void(Object&)>& onComplete);
    /// Places a sub-level, and clears the decorations of the one before it out of its way.
    void HandleLevelPosAsync(int level, int index, Object& subLevel);
    void LoadUndergroundModel(std::string_view modelName);

    /// The sub-level, while it is loaded.
    Object* GetLevelObj(int level, int index) const;
    Object* GetPreLevelOjb(int level, int index) const { return GetLevelObj(level, index - 1); }
    /// The camera's pose for the victory.
    Object* GetEndBridgeCameraPos() const;
    void EnableSoldier(int level, int index, bool isActive) const;
    static void EnableSoldierByNode(Object* node, bool isActive);

    // Tearing down (BrakGameCtrTeardown.cpp)

    void DestroyBridge();
    void DestroySomeLevel();
    void DestroyLevel(int level, int index);
    static void DestroyLevelObj(Object* subLevel, int index);
    static void DestroyEnemyNode(Object* node);

private:
    static constexpr int KeysPerLevel = 10000;
    static std::int64_t ConverLevelKey(int level, int index) { return std::int64_t{level} * KeysPerLevel + index; }

    void BuildStartBridge(Object& subLevel);
    Object& BuildExitBridge(int index, Object& subLevel);
    Object* BridgeInto(int index) const;
    void PlacePlayerAndCamera(engine::Vec3 start);
    void FollowPlayer();
    static void ShowResult(int page);
    static void TellMainWindow(int message);

    engine::Ref<Player> player;
    ObjectRef brakRoot;  ///< Holds all level objects.
    ObjectRef undergroundModel;
    std::map<std::int64_t, ObjectRef> levels;  ///< The loaded sub-levels.
    int curLoadLevelIndex = 0;                 ///< The last sub-level built so far.
    bool isPlayCamera = false;                 ///< The next level begins with the camera's flight.
    int timer = engine::Tweens::None;          ///< Opens the fail page.
};
