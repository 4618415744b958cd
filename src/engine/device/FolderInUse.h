#pragma once

#include <stdexcept>

namespace engine {

/// Thrown when another game holds the data folder. The player may have started the game from a desktop entry and see no
/// terminal, so this one is told in a message box too.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
