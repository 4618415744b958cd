/*
 * Keeps one list of enemies for each sub-level and passes group commands on to its members.
 * Enemies enter through `AddEnemy` and leave one by one as they die, or in bulk when a list is
 * cleared. An entry can be null or already released, so the loops test each one before use. `Gen`
 * stands apart: it only creates models and touches no list.
 */
#include "gameplay/enemies/EnemyGenerator.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "framework/resources/ResHelper.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/flow/EnemyGroupMember.h"
#include "gameplay/flow/LevelNodes.h"

using namespace engine;

void EnemyGenerator::Init() {
    // Without a `DebugTool` the limit keeps its default.
    if (const DebugTool* tuning = DebugTool::Singleton()) maxEnemyCount = tuning->maxEnemyCount;
}

std::span<const Ref<Enemy>> EnemyGenerator::Enemies(int index) const {
    if (!IsIndex(index)) return {};
    // The span looks straight into the list, so adding or removing enemies of this sub-level while
    // it is held invalidates it.
    return dict[index];
}

int EnemyGenerator::GetCurTotalEnemy() const {
    int total = 0;
    // Counts entries, not living enemies: released ones are included until their list is cleared.
    for (const auto& enemies : dict) total += static_cast<int>(enemies.size());
    return total;
}

void EnemyGenerator::AddEnemy(int index, Enemy& enemy) {
    // Duplicates are not filtered, so an enemy added twice is counted twice.
    if (IsIndex(index)) dict[index].emplace_back(enemy);
}

void EnemyGenerator::RemoveEnemey(const Enemy& enemy) {
    // The enemy's present `levelIndex` picks the list. Entries it left under an earlier sub-level
    // stay there.
    if (IsIndex(enemy.levelIndex)) std::erase(dict[enemy.levelIndex], &enemy);
}

void EnemyGenerator::RemoveEnemey(int index) {
    if (IsIndex(index)) dict[index].clear();
}

void EnemyGenerator::Clear() {
    for (auto& enemies : dict) enemies.clear();
}

void EnemyGenerator::StartAI(int index) const {
    // An index outside the range matches no sub-level and so switches the chase off everywhere.
    for (int subLevel = 0; IsIndex(subLevel); ++subLevel) HandleAI(subLevel, subLevel == index);
}

void EnemyGenerator::HandleAI(int index, bool isActive) const {
    for (Enemy* enemy : Enemies(index))
        if (enemy) enemy->ActiveAI(isActive);
}

void EnemyGenerator::DoBirthAnim(int index) const {
    for (Enemy* enemy : Enemies(index))
        if (enemy) enemy->PlayBirthAnim();
}

void EnemyGenerator::HandleEnemeyColliderEnable(int index, bool isEnable) const {
    // A passed sub-level's enemies stay listed after they have gone back to the pool, and the next sub-level may have
    // taken them again. Switched on, a released one would show in the pool, and a taken one would be woken or stilled
    // for a sub-level that is not its own.
    for (Enemy* enemy : Enemies(index)) {
        if (!enemy || enemy->IsDead() || enemy->levelIndex != index) continue;
        enemy->Object().SetActive(true);
        enemy->EnableEnemy(isEnable);
    }
}

void EnemyGenerator::DestroyEnemyOnPass(int levelIndex) const {
    // `DestroySelf` leaves the registry alone, unlike the death path, so the list does not change
    // under this loop.
    for (Enemy* enemy : Enemies(levelIndex))
        if (enemy) enemy->DestroySelf();
}

void EnemyGenerator::Gen(SceneObject& levelObj, bool isBirthAnim) {
    SceneObject* enemyNode = levelObj.Find(LevelNodes::Enemies);
    if (!enemyNode) return;
    for (const auto& [group, point] : EnemyGroupMember::Under(enemyNode)) {
        // `EnemyNodeGenerator` takes only groups that are switched on, so the two never fill the
        // same group while its switch stays as it is.
        if (group->IsActiveSelf()) continue;
        const SceneObject* model = ResHelper::CreateModel(point->name, Zero, point);
        if (!model || !model->Get<Enemy>())
            Log::Error("Create enemy must be add with 'Enemy' component");
        else if (NavAgent* agent = model->Get<NavAgent>(); agent && isBirthAnim)
            agent->SetEnabled(false);
    }
    if (!isBirthAnim) return;
    // Read before the node is lowered, because it is where the rise ends: a node at height 0 drops
    // to -1 and climbs back to 0, carrying its models along.
    const Vec3 place = enemyNode->LocalPosition();
    enemyNode->SetLocalPosition(place + Down);
    Tweens::MoveLocal(*enemyNode, place, 1);
}
