#pragma once

#include "gameplay/actors/HitVolume.h"

/// A hit volume of a weapon or a trap. It does nothing to what it touches: whoever touches it reads it and reacts.
class Bullet final : public HitVolume {
public:
    float hitbackSpeed = 10;  ///< The force of a shove or a knock-down.

    void Describe(engine::Fields& fields) override;

    void Show() { Object().SetActive(true); }
    void SetParent(engine::SceneObject* parent);
    void StartMove(engine::Vec3 position);
    /// After `StartMove`, a collider named "Circle" ends the volume.
    void OnEnter(const engine::Collider& other);

private:
    bool isStart = false;
};
