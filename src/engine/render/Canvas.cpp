/*
 * Keeps a list of the living `Hosting`s, entered by the constructor and removed by the destructor,
 * from which `ListHosted` gathers the objects they name at that moment.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using Hostings = std::vector<const Hosting*>;

Hosting::Hosting() { Immortal<Hostings>().push_back(this); }
Hosting::~Hosting() { std::erase(Immortal<Hostings>(), this); }

// Appends without clearing `into`.
void Hosting::ListHosted(std::vector<const SceneObject*>& into) {
    for (const Hosting* hosting : Immortal<Hostings>())
        if (hosting->object) into.push_back(hosting->object);
}

}  // namespace engine
