/*
 * Compares the weapon, skin and skill tables with the templates they name, by copying the models
 * and reading their components without playing a fight. VolumesOf collects the hit volumes of a
 * skill, HitsOf reduces a volume to its colliders, and ShapeOf reduces a clip to sampled numbers.
 * These results are plain values that compare with ==, which is how the last test finds two
 * weapons that behave or move alike. Many templates are copied only because Copy throws when one
 * is missing.
 */
#include <algorithm>
#include <map>

#include "content/ContentTest.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/Bullet.h"

using namespace engine;

namespace {

/// The nodes of a weapon model that act while the player drags.
constexpr auto DragNodes =
    std::to_array<const char*>({"weaponInfo/hitdownObj", "weaponInfo/brakPos/brakObj", "weaponInfo/xifu"});

/// Where a clip's tracks are compared.
constexpr auto ClipSamples = std::to_array<float>({0, 0.13f, 0.37f, 0.5f, 0.71f, 0.9f});

/// What a collider of a hit volume does to an enemy that meets it.
using Hit = std::tuple<AttackType, bool, std::string>;  // The kind, whether it is a trigger, its shape.

class WeaponContentTest : public ContentTest {
protected:
    /// The first volume of an entry.
    static const Bullet& VolumeOf(const SkillInfo& entry) {
        // A volume placed on the weapon model is returned as it is. Otherwise each call makes
        // another copy of the template, so two calls for one entry give different objects.
        return entry.bullet ? *entry.bullet : *Copy("Bullet/" + entry.bInfo.name).Get<Bullet>();
    }

    /// Every volume of an entry, with how it is spawned (nothing for a placed one).
    static std::vector<std::pair<const Bullet*, const BulletInfo*>> VolumesOf(const SkillInfo& entry) {
        // A null second member marks a placed volume. The other pointers lead into the entry,
        // which therefore has to outlive the list.
        std::vector<std::pair<const Bullet*, const BulletInfo*>> volumes{
            {&VolumeOf(entry), entry.bullet ? nullptr : &entry.bInfo}};
        // Further volumes are spawned ones even when the first is placed on the model.
        for (const BulletInfo& further : entry.bulletList)
            volumes.emplace_back(Copy("Bullet/" + further.name).Get<Bullet>(), &further);
        return volumes;
    }

    // Looks only at the volume's own object, not at its children, and gives one hit for each
    // collider in component order. A volume with a trigger box and a solid box gives two hits.
    static std::vector<Hit> HitsOf(const Bullet& volume) {
        std::vector<Hit> hits;
        for (int i = 0; i < volume.Object().ComponentCount(); ++i)
            if (const auto* collider = dynamic_cast<const Collider*>(&volume.Object().ComponentAt(i)))
                hits.emplace_back(volume.attackType, collider->IsTrigger(), ComponentTypes::NameOf(typeid(*collider)));
        return hits;
    }

    /// What the weapon does while dragged.
    static std::multiset<Hit> DragOf(SceneObject& model) {
        // A multiset ignores which node a hit came from but keeps repeats, so two equal colliders
        // differ from one.
        std::multiset<Hit> drag;
        for (const char* node : DragNodes)
            if (const SceneObject* found = model.Find(node)) {
                for (const Hit& hit : HitsOf(*found->Get<Bullet>())) drag.insert(hit);
            }
        return drag;
    }

    /// The clip's timing and its tracks, sampled, in the order of their channels.
    static std::vector<std::pair<int, Vec3>> ShapeOf(const AnimationState& state) {
        // A clip with two tracks gives twelve samples and one closing entry, thirteen in all. The
        // sample times are not scaled by the clip's length.
        const AnimationClip& clip = state.Clip();
        std::vector<std::pair<int, Vec3>> shape;
        for (const AnimationClip::Track& track : clip.tracks)
            for (const float time : ClipSamples) shape.emplace_back(track.channel, track.curve.Evaluate(time));
        // Sorting by channel alone makes clips with the same tracks in another order compare
        // equal. It has to be stable, because the samples of one track must stay in order of time.
        std::ranges::stable_sort(shape, {}, &std::pair<int, Vec3>::first);
        // Added after the sort, under a channel of -1, so that clips with the same curves but
        // another length or wrap mode still differ.
        shape.emplace_back(-1, Vec3(clip.length, static_cast<float>(clip.wrap), 0));
        return shape;
    }

    /// No two weapons share one.
    template <class Signature>
    static void ExpectEachHasItsOwn(const std::string& what, const std::map<std::string, Signature>& signatures) {
        // The inner loop starts after the outer one, so a weapon is never compared with itself and
        // each pair is reported once: four weapons make six pairs.
        for (auto weapon = signatures.begin(); weapon != signatures.end(); ++weapon)
            for (auto other = std::next(weapon); other != signatures.end(); ++other)
                EXPECT_TRUE(weapon->second != other->second) << what << ": " << weapon->first << ", " << other->first;
    }

    /// What a motion asks of its entry and of its weapon.
    void CheckMotion(const t_weaponBean& weapon, const SceneObject& model, const SkillInfo& entry,
                     const Bullet& volume) {
        switch (volume.moveType) {
            using enum BulletAnimType;
            // Falls through on purpose: a ring has to be spawned and, like the other straight
            // motions, may not have a delay.
            case moveStraightDismiss: EXPECT_FALSE(entry.bullet) << "a ring is spawned"; [[fallthrough]];
            case moveStraight:
            case moveStraightInWorld: EXPECT_EQ(entry.delay, 0); break;
            case moveThreeWeaponRotateFollow:
                EXPECT_FALSE(entry.bullet) << "circling copies are spawned";
                EXPECT_EQ(entry.liveTime, 0);
                break;
            case rotateAroundRole:
                // The volume has to last through the skill clip of the slowest skin. With clips of
                // 0.8 and 1.0 the live time must be at least 1.0.
                for (const t_skinBean& skin : tables.t_skinContainer.list)
                    EXPECT_GE(entry.liveTime,
                              Copy(skin.m_model).GetInChildren<Animation>()->State("skill" + weapon.m_anim)->Length());
                break;
            case moveCurveWithRotate:
                EXPECT_EQ(volume.Object().Parent(), &model);
                EXPECT_LE(volume.goBackTime, volume.goOutTime);
                // The way back takes no longer than the way out, so the flight lasts at most twice
                // the way out, and the cooldown has to be longer still. With 0.6 out and 0.5 back
                // the flight takes 1.1 and the cooldown must exceed 1.2, so the weapon is home
                // before the next throw.
                EXPECT_GT(tables.t_skillContainer.GetBean(entry.skillId)->m_cd, 2 * volume.goOutTime);
                break;
            case moveWithWeapon:
            case fall:
            case moveStraightWithRotate: EXPECT_GT(entry.liveTime, 0) << "nothing else would end it"; break;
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
            // A clip is named by its action followed by the weapon's own suffix, so one figure
            // carries a full set for each weapon.
            for (const char* clip : {"idle", "walk", "hitback", "skill"}) expectClip(clip + weapon.m_anim);
            for (const int skill : {weapon.m_skill1, weapon.m_skill2})
                expectClip(tables.t_skillContainer.GetBean(skill)->m_attackAniName + weapon.m_anim);
        }
    }
    // One suffix may not begin with another: 1 and 10 would fail, while two weapons with the same
    // suffix pass. Both orders of a pair are tried, so it does not matter which is the longer.
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list)
        for (const t_weaponBean& other : tables.t_weaponContainer.list)
            EXPECT_TRUE(weapon.m_anim == other.m_anim || !weapon.m_anim.starts_with(other.m_anim)) << weapon.m_anim;
}

TEST_F(WeaponContentTest, EveryWeaponHasItsNodesAndItsPreviews) {
    int suctionWeapons = 0;
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        SCOPED_TRACE(weapon.m_model);
        // These copies are not used further; making them proves that the previews exist and load.
        Copy("UIWeapon/" + weapon.m_model);
        Copy("weapon/" + weapon.m_model + "UI");
        SceneObject& model = Copy("weapon/" + weapon.m_model);
        EXPECT_TRUE(model.Find("weaponInfo/backLeftNode") && model.Find("weaponInfo/backRightNode"));
        for (const Collider* collider : model.GetAllInChildren<Collider>(Inactive::Include))
            EXPECT_EQ(collider->Object().layer, Layers::Find("Weapon")) << collider->Object().name;
        for (const EffectInfo& effect : model.Get<AttackEffect>()->list) Copy("Effect/" + effect.name);
        for (const char* node : DragNodes)
            if (const SceneObject* found = model.Find(node)) {
                EXPECT_TRUE(found->Get<Bullet>()) << node;
            }

        // The remaining checks are for suction weapons only.
        if (weapon.m_xifu != 1) continue;
        ++suctionWeapons;
        EXPECT_EQ(model.Find("weaponInfo/xifu")->ChildCount(), 0);
        // Asks for the effect's own switch, so an inactive parent cannot hide an effect that was
        // left on.
        for (const SceneObject* effect : model.Find("normalEft")->Children()) EXPECT_FALSE(effect->IsActiveSelf());
    }
    // Without a suction weapon in the table, the checks above would pass without having run.
    EXPECT_GE(suctionWeapons, 1);
}

TEST_F(WeaponContentTest, EverySkillSuitsItsMotionAndTogetherTheyUseThemAll) {
    std::set<BulletAnimType> motions;
    std::set<std::pair<AttackType, bool>> hits;
    const auto addHits = [&](const Bullet& volume) {
        // The shape is dropped, because here it matters only whether a kind of attack has a
        // trigger and whether it has a solid collider.
        for (const auto& [attack, isTrigger, shape] : HitsOf(volume)) hits.emplace(attack, isTrigger);
    };
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        SceneObject& model = Copy("weapon/" + weapon.m_model);
        // Includes the volumes used while dragging, which belong to no skill. They count towards
        // the kinds of attack but not towards the motions.
        for (const Bullet* placed : model.GetAllInChildren<Bullet>(Inactive::Include)) addHits(*placed);

        for (const int id : {weapon.m_skill1, weapon.m_skill2}) {
            SCOPED_TRACE(fmt::format("skill {}", id));
            const t_skillBean* skill = tables.t_skillContainer.GetBean(id);
            const SkillInfo* entry = model.Get<AttackBulletManager>()->GetBulletInfo(id);
            // Both pointers are used below, so a missing row or entry ends the whole test here.
            ASSERT_TRUE(skill && entry);
            // The rule binds the first skill only; the second may have a sing time of 0.
            EXPECT_TRUE(id != weapon.m_skill1 || skill->m_singTime > 0) << "the ultimate would never spend the energy";
            EXPECT_TRUE(Exists("Audio/" + skill->m_audioName + ".wav"));

            CheckMotion(weapon, model, *entry, VolumeOf(*entry));
            for (const auto& [volume, spawning] : VolumesOf(*entry)) {
                EXPECT_EQ(volume->Object().layer, Layers::Find("Weapon"));
                // A clip moves an object about the pose it was made with, which a copy keeps only under its node.
                if (spawning && volume->Object().Get<Animation>()) {
                    EXPECT_TRUE(spawning->isLocal) << spawning->name << " moves itself";
                }
                motions.insert(volume->moveType);
                addHits(*volume);
            }
        }
    }
    // The set holds no repeats, so equal sizes mean that each motion is used by at least one
    // skill.
    EXPECT_EQ(motions.size(), NamesOf(BulletAnimType{}).size());
    for (const auto& [name, attack] : NamesOf(AttackType{})) {
        const bool isSolidToo = attack == AttackType::hitDown || attack == AttackType::disableAgent;
        EXPECT_TRUE(hits.contains({attack, true})) << name;
        // Compares two truths, so it fails both when a kind that needs a solid collider has none
        // and when another kind has one.
        EXPECT_EQ(hits.contains({attack, false}), isSolidToo)
            << name << (isSolidToo ? ": none is solid" : ": a solid one does nothing");
    }
}

TEST_F(WeaponContentTest, EachWeaponHasAnOrdinarySkillADragAndClipsOfItsOwn) {
    // A set of pairs, so the number of volumes does not count: a weapon that spawns three alike
    // equals one that spawns a single such volume.
    std::map<std::string, std::set<std::pair<BulletAnimType, AttackType>>> ordinarySkills;
    std::map<std::string, std::multiset<Hit>> drags;
    // Keyed by clip name and then by weapon model, so weapons are compared only within the same
    // action.
    std::map<std::string, std::map<std::string, std::vector<std::pair<int, Vec3>>>> clips;
    // The clips of the first skin stand for all skins here.
    const Animation& figure = *Copy(tables.t_skinContainer.list.front().m_model).GetInChildren<Animation>();
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        SceneObject& model = Copy("weapon/" + weapon.m_model);
        for (const auto& [volume, spawning] :
             VolumesOf(*model.Get<AttackBulletManager>()->GetBulletInfo(weapon.m_skill2)))
            ordinarySkills[weapon.m_model].emplace(volume->moveType, volume->attackType);
        drags[weapon.m_model] = DragOf(model);
        for (const int skill : {weapon.m_skill1, weapon.m_skill2}) {
            const std::string& clip = tables.t_skillContainer.GetBean(skill)->m_attackAniName;
            clips[clip][weapon.m_model] = ShapeOf(*figure.State(clip + weapon.m_anim));
        }
        for (const char* clip : {"idle", "walk", "hitback"})
            clips[clip][weapon.m_model] = ShapeOf(*figure.State(clip + weapon.m_anim));
    }
    ExpectEachHasItsOwn("ordinary skill", ordinarySkills);
    ExpectEachHasItsOwn("drag", drags);
    for (const auto& [clip, shapes] : clips) ExpectEachHasItsOwn(clip, shapes);
}

}  // namespace
