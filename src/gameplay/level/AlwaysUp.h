#pragma once

#include "engine/scene/Component.h"

/// Flips a sign or label over whenever its parent's turning would leave it upside down.
class AlwaysUp final : public engine::Component {
    void OnFrame() override;
};
