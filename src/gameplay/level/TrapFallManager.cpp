/*
 * Makes a mesh collider convex for the fall, and non-convex and solid again afterwards; the convex
 * step skips other kinds of collider.
 */
#include "gameplay/level/TrapFallManager.h"

#include "engine/physics/MeshCollider.h"

using namespace engine;

void TrapFallManager::DisableFall() {
    if (col) col->SetTrigger(false);
    SetConvex(false);
}

void TrapFallManager::SetConvex(bool isConvex) {
    if (auto* mesh = dynamic_cast<MeshCollider*>(col.Get())) mesh->SetConvex(isConvex);
}
