/*
 * Swaps the bridge's decoration model on each enabling, destroying the last one first so that they
 * do not pile up.
 */
#include "gameplay/level/BridgeAdornManager.h"

#include "data/tables/GameDataManager.h"
#include "engine/core/Random.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/flow/BrakGameCtr.h"

using namespace engine;

void BridgeAdornManager::OnEnable() {
    ResHelper::DestroySceneObject(obj);
    const auto& levels = GameDataManager::Instance().t_levelContainer;
    const t_levelBean* level = levels.GetBean(BrakGameCtr::Singleton().curLevelId);
    // A current level without a row borrows the decoration of a random one. If that has no row
    // either, the bridge stays bare.
    if (!level) level = levels.GetBean(Random().Int(1, static_cast<int>(levels.list.size())));
    if (level) obj = ResHelper::CreateModel("Adorn/" + level->m_bridgeAdornModel, Zero, &Object());
}
