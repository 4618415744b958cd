#pragma once

#include "gameplay/level/ThemedMesh.h"

/// Lava or water in the colours of the theme.
class LavaChangeMat final : public ThemedMesh {
public:
    /// The default lava twice, whatever the theme.
    void SetMat();

private:
    void Repaint() override;
};
