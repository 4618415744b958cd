#pragma once

#include <string>

#include "engine/scene/Component.h"

/// What sets one kind of enemy apart. `Enemy` reads it at the beginning of each life.
class EnemyConfig final : public engine::Component {
public:
    bool isAIMoveBack = false;  ///< It walks round the weapon to the player's back.
    float slowDownSpeed = 0;    ///< What it takes off the player's speed while it clings to the weapon.
    float highSpeeMonster = 0;  ///< Above 0: its speed, in place of the agent's.
    std::string dieEftName = "effect_die_01";
    int lostTargetDistance = 12;

    void Describe(engine::Fields& fields) override {
        fields("isAIMoveBack", isAIMoveBack)("slowDownSpeed", slowDownSpeed)("highSpeeMonster", highSpeeMonster);
        fields("dieEftName", dieEftName)("lostTargetDistance", lostTargetDistance);
    }

private:
    void OnStart() override { SetEnabled(false); }
};
