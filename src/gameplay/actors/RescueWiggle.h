/*
 * Advances an `IdleBob` once per physics step while `isEnable` is set, and uses its result as the
 * object's local height.
 */
#pragma once

#include "framework/core/TransformExtensionOrigin.h"
#include "gameplay/actors/IdleBob.h"

/// Bobs its object up and down about its parent's height.
class RescueWiggle final : public engine::Component {
public:
    bool isEnable = true;
    IdleBob bob;

    void Describe(engine::Fields& fields) override {
        fields("isEnable", isEnable)("angle", bob.angle)("smoothY", bob.smoothY)("maxY", bob.maxY);
    }

    // The bob replaces the local height, so one set elsewhere is overwritten.
    void MoveIdle() { TransformExtensionOrigin::setLocalY(Object(), bob.Step()); }

private:
    void OnPhysicsStep() override {
        if (isEnable) MoveIdle();
    }
};
