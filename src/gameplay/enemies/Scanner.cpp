/*
 * Sets the enemy's AI chasing whatever carries the target tag when it enters, and stops the AI
 * when it leaves.
 */
#include "gameplay/enemies/Scanner.h"

#include "engine/physics/Collider.h"
#include "gameplay/enemies/EnemyAI.h"

bool Scanner::Watches(const engine::Collider& other) const {
    return other.Object().tag == targetTag && unit && unit->ai;
}

void Scanner::OnTriggerEnter(engine::Collider& other) {
    // An enemy in state `invalid` takes no new target, but the exit below still clears an old one.
    if (!Watches(other) || unit->state == Enemy::EnemyState::invalid) return;
    unit->ai->SetTarget(&other.Object());
    unit->ai->SetState(EnemyAI::EnemyAIState::followTarget);
}

void Scanner::OnTriggerExit(engine::Collider& other) {
    if (!Watches(other)) return;
    unit->ai->SetTarget(nullptr);
    unit->ai->StopAI();
}
