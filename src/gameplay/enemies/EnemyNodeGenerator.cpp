/*
 * Spreads the creation of enemies over many frames. `CalculateNodeList` collects the spawn points
 * and sets `loadIndex` to 0, which lets `OnFrame` walk the list; each point then gets its enemy,
 * which is started and registered through `Enlist`. Handled points are counted, and reaching the
 * total runs the callback. `Init` has to come first, because the sub-level and the callback are
 * used as soon as a point is handled.
 */
#include "gameplay/enemies/EnemyNodeGenerator.h"

#include "framework/resources/ResHelper.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"

using namespace engine;

namespace {

// What one frame may do.
constexpr int CreationsPerFrame = 1;
constexpr int PointsPerFrame = 50;

/// Where the templates that spawn points name are.
constexpr char EnemyFolder[] = "Enemy/";

/// Groups under a node whose name begins like this have no birth animation.
constexpr std::string_view StaticPrefix = "static";

}  // namespace

void EnemyNodeGenerator::Init(int levelIndex, Action onComplete) {
    smallLevelIndex = levelIndex;
    cmp = std::move(onComplete);
}

void EnemyNodeGenerator::CalculateNodeList() {
    if (enemyGroupList.empty()) return;
    nodeList.clear();
    for (const SceneObject* group : enemyGroupList) {
        if (!group || !group->IsActiveSelf()) continue;
        const bool isStatic = group->Parent() && group->Parent()->name.starts_with(StaticPrefix);
        // A point that already has a child, such as a model made there earlier, is passed over.
        for (SceneObject* point : group->Children())
            if (point->IsActiveSelf() && point->ChildCount() == 0) nodeList.push_back({point, !isStatic});
    }
    loadIndex = 0;
}

void EnemyNodeGenerator::OnFrame() {
    // A sub-level that is being torn down still has the rest of its frame.
    if (loadIndex == NotSpawning || Object().IsDoomed()) return;
    if (loadIndex >= TotalCount()) {
        loadIndex = NotSpawning;
        SetEnabled(false);
        return;
    }
    // Two limits apply. Enemies already placed cost no creation, so 120 of them take frames of 50,
    // 50 and 20. A template ends the frame's work: three placed enemies followed by a template
    // make four points.
    const int batchEnd = std::min(loadIndex + PointsPerFrame, TotalCount());
    for (int created = 0; created < CreationsPerFrame && loadIndex < batchEnd; ++loadIndex)
        created += CreatEnemy(nodeList[loadIndex], loadIndex);
}

bool EnemyNodeGenerator::CreatEnemy(const SpawnPoint& point, int enemyId) {
    const auto [enemy, madeUnder] = Spawn(*point.object);
    InitEnemy(enemy, enemyId, madeUnder, point.isBirthAnim);
    // A template that failed to load also counts as a creation, since `madeUnder` is set either
    // way.
    return madeUnder != nullptr;
}

EnemyNodeGenerator::Spawned EnemyNodeGenerator::Spawn(SceneObject& point) {
    // No point is reported for a placed enemy, so `Enlist` leaves its parent and pose alone.
    if (Enemy* placed = point.Get<Enemy>()) return {placed, nullptr};
    const SceneObject* model = ResHelper::CreateModel(EnemyFolder + point.name, Zero, &point);
    return {model ? model->Get<Enemy>() : nullptr, &point};
}

void EnemyNodeGenerator::InitEnemy(Enemy* enemy, int id, SceneObject* enemyParent, bool isBirthAnim) {
    if (enemy) Enlist(*enemy, id, smallLevelIndex, enemyParent, isEnable, isBirthAnim);
    // Counted even when there is no enemy. Otherwise one missing template would keep the count
    // below the total and the callback would not run.
    AddLoadCount(1);
}

void EnemyNodeGenerator::Enlist(Enemy& enemy, int id, int levelIndex, SceneObject* point, bool isEnable,
                                bool isBirthAnim) {
    if (point) {
        enemy.Object().SetParent(point);
        // Reset after the change of parent, so that the enemy stands exactly on the point.
        enemy.Object().SetLocalPose({});
    }
    enemy.SetEnabled(true);
    enemy.Init(id, levelIndex, isEnable, isBirthAnim);
    // Must be the same index that `Init` was given, because `RemoveEnemey` later finds the list by
    // the enemy's own `levelIndex`.
    EnemyGenerator::Singleton().AddEnemy(levelIndex, enemy);
}

void EnemyNodeGenerator::AddLoadCount(int count) {
    CurLoadEnemyCount += count;
    if (CurLoadEnemyCount >= TotalCount()) cmp();
}
