#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Routine.h"

namespace engine {

enum class SceneMode {
    Single,    ///< Takes the place of all that does not survive a scene change.
    Additive,  ///< Joins what is there.
};

/// Loads the scenes under "scenes/" by name, during play. Names match without regard to case.
namespace SceneLoader {

/// Reads the scene in one frame and makes its objects in the next, telling its progress, 0..1, before each.
/// A missing or malformed scene is reported and loads nothing. An unload of the scene ends the load, whether it comes
/// between frames, from a progress report or from the creation or enable step of one of its objects. From an object,
/// the rest are made all the same, since one call makes them all, and then every one of them goes with the unload.
Routine LoadAsync(std::string name, SceneMode mode, Delegate<void(float)> onProgress);

bool IsLoaded(std::string_view name);
/// Destroys the scene's objects at the end of the frame, and ends its loads under way.
void Unload(std::string_view name);

}  // namespace SceneLoader
}  // namespace engine
