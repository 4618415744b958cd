#pragma once

#include "gameplay/level/ThemedMesh.h"

/// Ground in the colours of the theme: one material for its top and one for its sides.
class ChangeMatMono final : public ThemedMesh {
public:
    void Describe(engine::Fields& fields) override;

    /// The default top alone, whatever the theme.
    void SetShareMat();

private:
    void Repaint() override;

    bool isFlip = false;  ///< The side's material comes first.
    bool isHaveSide = true;
};
