#pragma once

#include "engine/core/Fields.h"

/// How one skill shakes the camera. Times are seconds.
struct ShakeInfo {
    int skillId = 0;
    float shakeDelay = 0;
    float shakeTime = 0;
    float frequency = 1;  ///< A jolt comes every 1 - `frequency` seconds; 0 for no shake.
    engine::Vec3 shakeRange = engine::One;

    void Describe(engine::Fields& fields) {
        fields.Required("skillId", skillId)("shakeDelay", shakeDelay)("shakeTime", shakeTime);
        fields("frequency", frequency)("shakeRange", shakeRange);
    }
};
