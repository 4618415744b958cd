#pragma once

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/SceneObject.h"

class Enemy;

/// Turns the spawn points of its groups into enemies, a few in each frame. A spawn point is a childless child of a
/// group, named after a template under "Prefab/Enemy/".
class EnemyNodeGenerator : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> enemyGroupList;

    void Describe(engine::Fields& fields) override { fields("enemyGroupList", enemyGroupList); }

    /// `onComplete` runs when the last point has been handled.
    void Init(int levelIndex, engine::Action onComplete);
    /// Finds the spawn points and starts the spawning.
    void CalculateNodeList();
    void AddLoadCount(int count);

    /// What stands on a spawn point once it is handled: the enemy that the point carries, or else one made there from
    /// the template that the point names.
    struct Spawned {
        Enemy* enemy = nullptr;                    ///< None when the template is missing or is no enemy.
        engine::SceneObject* madeUnder = nullptr;  ///< The point, when a template was used.
    };
    static Spawned Spawn(engine::SceneObject& point);

    /// Begins the life of `enemy` in a sub-level and registers it; `point`, when given, is where it stands.
    static void Enlist(Enemy& enemy, int id, int levelIndex, engine::SceneObject* point, bool isEnable,
                       bool isBirthAnim);

protected:
    int TotalCount() const { return static_cast<int>(nodeList.size()); }

    bool isEnable = false;  ///< Its enemies play at once, without waiting for their birth.

private:
    struct SpawnPoint {
        engine::Ref<engine::SceneObject> object;
        bool isBirthAnim;
    };

    static constexpr int NotSpawning = -1;

    void OnFrame() override;

    /// True when it had to use a template.
    bool CreatEnemy(const SpawnPoint& point, int enemyId);
    void InitEnemy(Enemy* enemy, int id, engine::SceneObject* enemyParent, bool isBirthAnim);

    std::vector<SpawnPoint> nodeList;
    int loadIndex = NotSpawning;  ///< The next point.
    int CurLoadEnemyCount = 0;
    int smallLevelIndex = 0;
    engine::Action cmp;
};
