#pragma once

#include <stdexcept>

namespace engine {

/// Thrown when another game holds the data folder, so that the player can be told to close that one.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
