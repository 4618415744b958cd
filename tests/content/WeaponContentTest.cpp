#include "content/ContentTest.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/Bullet.h"

using namespace engine;

namespace {

class WeaponContentTest : public ContentTest {
protected:
    /// The first volume of an entry.
    static const Bullet& VolumeOf(const SkillInfo& entry) {
        return entry.bullet ? *entry.bullet : *Copy("Bullet/" + entry.bInfo.name).Get<Bullet>();
    }

    /// What a motion asks of its entry and of its weapon.
    void CheckMotion(const t_weaponBean& weapon, const SceneObject& model, const SkillInfo& entry,
                     const Bullet& volume) {
        switch (volume.moveType) {
            using enum BulletAnimType;
            case moveStraightDismiss: EXPECT_FALSE(entry.bullet) << "a ring is spawned"; [[fallthrough]];
            case moveStraight:
            case moveStraightInWorld: EXPECT_EQ(entry.delay, 0); break;
            case moveThreeWeaponRotateFollow:
                EXPECT_FALSE(entry.bullet) << "circling copies are spawned";
                EXPECT_EQ(entry.liveTime, 0);
                break;
            case rotateAroundRole:
                for (const t_skinBean& skin : tables.t_skinContainer.list)
                    EXPECT_GE(entry.liveTime,
                              Copy(skin.m_model).GetInChildren<Animation>()->State("skill" + weapon.m_anim)->Length());
                break;
            case moveCurveWithRotate:
                EXPECT_EQ(volume.Object().Parent(), &model);
                EXPECT_LE(volume.goBackTime, volume.goOutTime);
                EXPECT_GT(tables.t_skillContainer.GetBean(entry.skillId)->m_cd, 2 * volume.goOutTime);
                break;
            default: break;
        }
    }
};

TEST_F(WeaponContentTest, EverySkinHasEveryClipForEveryWeapon) {
    for (const t_skinBean& skin : tables.t_skinContainer.list) {
        const Animation& clips = *Copy(skin.m_model).GetInChildren<Animation>();
        const auto expectClip = [&](const std::string& name) {
            EXPECT_TRUE(clips.State(name)) << skin.m_model << " " << name;
        };
        for (const t_motionBean& motion : tables.t_motionContainer.list) expectClip(motion.m_animName);
        for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
            for (const char* clip : {"idle", "walk", "hitback", "skill"}) expectClip(clip + weapon.m_anim);
            for (const int skill : {weapon.m_skill1, weapon.m_skill2})
                expectClip(tables.t_skillContainer.GetBean(skill)->m_attackAniName + weapon.m_anim);
        }
    }
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list)
        for (const t_weaponBean& other : tables.t_weaponContainer.list)
            EXPECT_TRUE(weapon.m_anim == other.m_anim || !weapon.m_anim.starts_with(other.m_anim)) << weapon.m_anim;
}

TEST_F(WeaponContentTest, EveryWeaponHasItsNodesAndItsPreviews) {
    int suctionWeapons = 0;
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        SCOPED_TRACE(weapon.m_model);
        Copy("UIWeapon/" + weapon.m_model);
        Copy("weapon/" + weapon.m_model + "UI");
        SceneObject& model = Copy("weapon/" + weapon.m_model);
        EXPECT_TRUE(model.Find("weaponInfo/backLeftNode") && model.Find("weaponInfo/backRightNode"));
        for (const Collider* collider : model.GetAllInChildren<Collider>(Inactive::Include))
            EXPECT_EQ(collider->Object().layer, Layers::Find("Weapon")) << collider->Object().name;
        for (const EffectInfo& effect : model.Get<AttackEffect>()->list) Copy("Effect/" + effect.name);

        if (weapon.m_xifu != 1) continue;
        ++suctionWeapons;
        EXPECT_EQ(model.Find("weaponInfo/xifu")->ChildCount(), 0);
        for (const SceneObject* effect : model.Find("normalEft")->Children()) EXPECT_FALSE(effect->IsActiveSelf());
    }
    EXPECT_GE(suctionWeapons, 1);
}

TEST_F(WeaponContentTest, EverySkillSuitsItsMotionAndTogetherTheyUseThemAll) {
    std::set<BulletAnimType> motions;
    std::set<AttackType> attacks;
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        SceneObject& model = Copy("weapon/" + weapon.m_model);
        for (const Bullet* placed : model.GetAllInChildren<Bullet>(Inactive::Include))
            attacks.insert(placed->attackType);

        for (const int id : {weapon.m_skill1, weapon.m_skill2}) {
            SCOPED_TRACE(fmt::format("skill {}", id));
            const t_skillBean* skill = tables.t_skillContainer.GetBean(id);
            const SkillInfo* entry = model.Get<AttackBulletManager>()->GetBulletInfo(id);
            ASSERT_TRUE(skill && entry);
            EXPECT_TRUE(id != weapon.m_skill1 || skill->m_singTime > 0) << "the ultimate would never spend the energy";
            EXPECT_TRUE(Exists("Audio/" + skill->m_audioName + ".wav"));

            const Bullet& volume = VolumeOf(*entry);
            EXPECT_EQ(volume.Object().layer, Layers::Find("Weapon"));
            CheckMotion(weapon, model, *entry, volume);
            motions.insert(volume.moveType);
            attacks.insert(volume.attackType);
            for (const BulletInfo& further : entry->bulletList)
                attacks.insert(Copy("Bullet/" + further.name).Get<Bullet>()->attackType);
        }
    }
    using enum BulletAnimType;
    EXPECT_THAT(motions, testing::IsSupersetOf({moveStraight, moveStraightInWorld, moveStraightDismiss,
                                                rotateAroundRole, moveCurveWithRotate, moveThreeWeaponRotateFollow}));
    EXPECT_EQ(attacks.size(), NamesOf(AttackType{}).size());
}

}  // namespace
