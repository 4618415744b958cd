#pragma once

#include "engine/scene/Component.h"

/// A piece of ground. An enemy that leaves the last piece it touched falls, and dies if there is no ground below it.
class DeadTrigger final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields("dis", dis); }

private:
    void OnCollide(engine::Collider& other) override;
    void OnCollideEnd(engine::Collider& other) override;

    float dis = 4;  ///< How far below an enemy ground still saves it.
};
