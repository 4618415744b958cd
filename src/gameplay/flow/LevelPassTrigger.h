#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "gameplay/flow/LevelBean.h"

class EndDoorMono;
class Enemy;
class LevelGoldMono;
class StartDoorMono;

/// The referee of one sub-level, on the bridge behind it. It has the enemies spawned, counts their deaths, announces
/// when the way is clear, and announces the pass when the player walks into it.
class LevelPassTrigger final : public engine::Component {
public:
    engine::Ref<StartDoorMono> startDoor;
    engine::Ref<EndDoorMono> endDoor;
    engine::Ref<LevelGoldMono> levelGold;

    void Describe(engine::Fields& fields) override;

    /// Starts afresh for a sub-level that is loaded. The first sub-level's enemies begin to spawn at once.
    void SetLevel(std::shared_ptr<const LevelBean> level, int index);
    /// Passes the sub-level, or the level when it is the last one.
    void NotfiLevelPass();

    int TotalEnemyCount() const { return totalEnemyCount; }
    int RemainEnemyCount() const { return remainEnemyCount; }
    /// The spawn points of a sub-level whose enemies have to be defeated.
    static std::vector<engine::Ref<engine::SceneObject>> CountedPoints(engine::SceneObject& subLevel);

    // Spawning point by point, made as the spawner makes them but counted here. The birth may begin once
    // `MinLoadCount` enemies are there.
    void CreatEnemy(engine::SceneObject& point, int id);
    void InitEnemy(Enemy* enemy, int id, engine::SceneObject* parent);
    void AddLoadCount(int count);

private:
    static constexpr int MinLoadCount = 40;

    void OnEnable() override;
    void OnDisable() override { Listen(false); }
    void OnTriggerEnter(engine::Collider& other) override;

    void Listen(bool hears);
    void EnableBox(bool isEnabled);
    void CalculateTotal();
    void GenLevelEnemys(int index);
    void CheckBirth();
    void DoBirthAnim(int index);

    void OnEnemyDead(int evtId, const std::any& index);
    void OnBirthEnemyAnim(int evtId, const std::any& index);
    void OnSmallLevelPass(int evtId, const std::any& index);

    void NotifKillAllMonster();
    void NotifyTriggerLevelPass();
    void NotifSmallLevelPass();
    void NotifBigLevelPass() const;

    std::shared_ptr<const LevelBean> bigLevel;
    int smallLevelIndex = 0;
    std::string smallLevel;  ///< The zone of the sub-level; without one, no death is counted.
    int totalEnemyCount = 1;
    int remainEnemyCount = 1;

    engine::Ref<engine::SceneObject> enemyNode;
    int CurLoadEnemyCount = 0;
    bool isAllLoad = false;
    bool isNotifBirthed = false;  ///< Its sub-level has been announced as the one to play.
    bool isBirthed = false;
};
