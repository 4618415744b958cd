/*
 * Takes down bridges, sub-levels and enemies. Bridges that a later sub-level was lined up with
 * hang under the root, so DestroyBridge reaches them through `birthList`; the others go with their
 * sub-level.
 */
#include "framework/core/EventDispatcher.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/EnemyGroupMember.h"
#include "gameplay/flow/LevelNodes.h"
#include "gameplay/level/AdornManager.h"

using namespace engine;

void BrakGameCtr::DestroyBridge() {
    for (const auto& [index, bridge] : birthList) ResHelper::DestroySceneObjectNoRef(bridge);
    birthList.clear();
    startBridge = nullptr;
}

void BrakGameCtr::DestroySomeLevel() {
    // The key 120002 gives index 2, which the event below carries.
    for (const auto& [key, subLevel] : levels) DestroyLevelObj(subLevel, static_cast<int>(key % KeysPerLevel));
    levels.clear();
    // The end bridge stays a child of the last sub-level and has gone with it, so only the
    // reference is dropped.
    endBridge = nullptr;
    AdornManager::Singleton().HideAdorns();
}

void BrakGameCtr::DestroyLevel(int level, int index) {
    // The entry leaves the map first; when there is none, nothing is destroyed and no event is
    // sent.
    if (const auto entry = levels.extract(ConverLevelKey(level, index))) DestroyLevelObj(entry.mapped(), index);
}

void BrakGameCtr::DestroyLevelObj(SceneObject* subLevel, int index) {
    if (subLevel) {
        for (const std::string_view name : LevelNodes::AllEnemies) DestroyEnemyNode(subLevel->Find(name));
        ResHelper::DestroySceneObjectNoRef(subLevel->Find(LevelNodes::ExitBridge));
        subLevel->Destroy();
    }
    // The enemies hear this and leave for their pools before the frame ends and takes their spawn points.
    EventDispatcher::Singleton().DispatchEvent(EventID::EnemyAllDestroyToCache, index);
}

// Enemies go through their own DestroySelf; other members are destroyed as plain objects.
void BrakGameCtr::DestroyEnemyNode(SceneObject* node) {
    for (const EnemyGroupMember& member : EnemyGroupMember::Under(node)) {
        if (auto* enemy = member.object->Get<Enemy>())
            enemy->DestroySelf();
        else
            ResHelper::DestroySceneObjectNoRef(member.object);
    }
}
