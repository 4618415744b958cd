#pragma once

#include <vector>

#include "gameplay/actors/SkillInfo.h"

/// A weapon model's catalogue of the hit volumes that its skills launch.
class AttackBulletManager final : public engine::Component {
public:
    bool isBrakOnMove = true;  ///< The model's shove collider may be on while the player drags.
    std::vector<SkillInfo> list;

    void Describe(engine::Fields& fields) override { fields("isBrakOnMove", isBrakOnMove)("list", list); }

    /// The first entry for the skill.
    const SkillInfo* GetBulletInfo(int skillId) const;
    /// Seconds from firing to the launch of the entry's first volume.
    static float GetDelay(const SkillInfo& info) { return info.bullet ? 0 : info.bInfo.delay; }

    // Each gives a volume that is set up to strike, or nothing when there is none to give.
    Bullet* HandleSkill(int skillId, int triggerId) { return HandleSkill(GetBulletInfo(skillId), triggerId); }
    Bullet* HandleSkill(const SkillInfo* info, int triggerId);
    Bullet* GetBulletByInfo(const BulletInfo& volume, const SkillInfo& info, int triggerId);
};
