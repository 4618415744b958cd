/*
 * Hands every caller the same mutable atmosphere, so a change shows everywhere.
 */
#include "engine/render/Atmosphere.h"

#include "engine/core/Immortal.h"

namespace engine {

Atmosphere& Atmosphere::Current() { return Immortal<Atmosphere>(); }

}  // namespace engine
