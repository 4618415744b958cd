#pragma once

#include <DetourAlloc.h>

#include <memory>

#include "engine/physics/Bounds.h"

namespace engine {

/// One square of the navigation mesh, in Detour's format.
struct NavTile {
    static constexpr float Size = 6.4f;

    /// From the scenery of this moment. It has no data where there is nothing to walk on.
    static NavTile Build(int x, int z);

    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, dtFree};
    int byteCount = 0;
};

}  // namespace engine
