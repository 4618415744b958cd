#pragma once

#include "gameplay/actors/HitVolume.h"

/// The enemies' twin of `Bullet`. No enemy carries one at present.
class EnemyBullet final : public HitVolume {
public:
    bool isAttackWeapon = false;  ///< Part of its enemy, so it never goes back to a pool.

    void Describe(engine::Fields& fields) override {
        HitVolume::Describe(fields);
        fields("isAttackWeapon", isAttackWeapon);
    }

    void Init(const SkillInfo& info, int triggerId) { HitVolume::Init(info, !isAttackWeapon, triggerId); }
};
