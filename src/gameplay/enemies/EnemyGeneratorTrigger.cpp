/*
 * Arms a trigger volume, the object's box if it has one and otherwise a capsule, and starts the
 * inherited spawning on entry.
 */
#include "gameplay/enemies/EnemyGeneratorTrigger.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "framework/core/SceneObjectExtension.h"

using namespace engine;

void EnemyGeneratorTrigger::OnStart() {
    if (enemyGroupList.empty()) Object().SetActive(false);
    col = Object().Get<BoxCollider>();
    if (!col) col = SceneObjectExtension::GetOrAddComponent<CapsuleCollider>(Object());
    col->SetTrigger(true);
    isEnable = true;
}

void EnemyGeneratorTrigger::OnTriggerEnter(Collider&) {
    // Points already collected mean that the ambush has been sprung.
    if (!col || TotalCount() > 0) return;
    CalculateNodeList();
    // Switched off so that later entries raise no more events.
    col->SetEnabled(false);
}
