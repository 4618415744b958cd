#include "gameplay/level/BridgeSetParent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"

using namespace engine;

void BridgeSetParent::OnCollide(Collider& other) {
    SceneObject& passenger = other.Object();
    if (Enemy* enemy = passenger.Get<Enemy>(); enemy && !enemy->IsDead()) {
        dict.try_emplace(passenger.Id(), enemy->originParent);
        if (enemy->isInXifu) return;
        passenger.SetParent(&Object());
        // Its agent goes off with only a toe on the deck: its last stride has to take it aboard.
        const Vec3 stride = enemy->body->Velocity();
        enemy->SetIsOnBridge(true);
        enemy->body->SetVelocity(stride);
    } else if (const Player* player = passenger.Get<Player>()) {
        dict.try_emplace(passenger.Id(), player->originParent);
        passenger.SetParent(&Object());
    }
}

void BridgeSetParent::OnCollideEnd(Collider& other) {
    SceneObject& passenger = other.Object();
    const auto entry = dict.find(passenger.Id());
    if (entry == dict.end()) return;

    SceneObject* const home = entry->second;
    const SceneObject* parent = passenger.Parent();
    const bool isOnOtherCarrier = parent && parent != &Object() && parent->Get<BridgeSetParent>();
    Enemy* enemy = passenger.Get<Enemy>();
    // One that has stepped on to another carrier already rides it: telling it that it left would switch its agent
    // back on, and the agent would go on steering its body over the path mesh while the carrier moves it.
    if (enemy && !isOnOtherCarrier) enemy->SetIsOnBridge(false);
    if (enemy && !home) return ResHelper::DestroySceneObjectNoRef(&passenger);

    dict.erase(entry);
    if (enemy && enemy->isInXifu) return;  // The weapon finds what it has to release among its children.
    if (!isOnOtherCarrier) passenger.SetParent(home);
    passenger.SetLocalScale(One);
}
