#pragma once

#include "gameplay/enemies/EnemyNodeGenerator.h"

/// An ambush: its groups spawn, ready to fight, the first time something enters its volume.
class EnemyGeneratorTrigger final : public EnemyNodeGenerator {
private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> col;
};
