/*
 * Checks the volumes a skill switches on and the effects that clean up after themselves. The
 * catalogue on the model maps a skill id either to a child placed under it or to a prefab taken
 * from a pool, and HandleSkill returns the bullet at once even if it appears after a delay. The
 * tests follow such a volume through activation, reparenting and return, and then check the
 * lifetime of effects.
 */
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/EffectAutoDestory.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class HitVolumeTest : public EngineTest {
protected:
    HitVolumeTest() {
        // The model is a member and so is built before this body runs; the prefab it names has to
        // be registered before a skill asks for it, not before the model is made.
        ResHelper::Init();
        AddResource("Prefab/Bullet/bare.json", "{}");
    }

    static int Pooled() { return ResHelper::modelPools.GetCurCount("Prefab/Bullet/bare"); }

    SceneObject& model = Make(R"({"pos": [3, 0, 0], "components": {"AttackBulletManager": {"list": [
        {"skillId": 1, "bullet": "placed", "delay": 0.2, "liveTime": 1},
        {"skillId": 2, "bInfo": {"name": "bare", "startPos": "muzzle"}},
        {"skillId": 3, "bInfo": {"name": "missing"}}, {"skillId": 4}]}},
      "children": [{"name": "placed", "active": false, "components": {"Bullet": {}}}, {"name": "muzzle", "pos": [0, 0, 2]}]})");
    AttackBulletManager& catalogue = *model.Get<AttackBulletManager>();
};

TEST_F(HitVolumeTest, APlacedVolumeIsOnFromItsDelayForItsLifetime) {
    const SceneObject& volume = catalogue.HandleSkill(1, 0)->Object();
    // The waits add up to 0.15, 0.25, 1.15 and 1.3 seconds, on either side of the start at 0.2 and
    // the end at 0.2 + 1.
    for (const auto& [wait, isOn] : {std::pair{0.15, false}, {0.1, true}, {0.9, true}, {0.15, false}}) {
        RunSeconds(wait);
        EXPECT_EQ(volume.IsActive(), isOn);
    }
    EXPECT_EQ(volume.Parent(), &model);
}

TEST_F(HitVolumeTest, APlacedVolumeFindsItsWayBackAfterAMotionTookItAwayAtOnce) {
    Bullet& bullet = *catalogue.HandleSkill(1, 0);
    bullet.SetParent(&Make("{}"));
    // At 0.5 seconds the volume is inside its active span of 0.2 to 1.2 while it hangs under the
    // other object.
    RunSeconds(0.5);
    bullet.ResetOriginParent();
    EXPECT_EQ(bullet.Object().Parent(), &model);
}

TEST_F(HitVolumeTest, ASpawnedVolumeGoesBackToItsPoolOnce) {
    Bullet* bullet = catalogue.HandleSkill(2, 0);
    ASSERT_NE(bullet, nullptr);
    // The model's place (3, 0, 0) plus the muzzle's offset (0, 0, 2).
    EXPECT_THAT(bullet->Object().Position(), IsAt(3, 0, 2));
    RunSeconds(0.4);
    bullet->Hide();
    // A volume entered twice would later be handed to two skills at the same time. The next call
    // takes this one out again and gets the same bullet.
    EXPECT_EQ(Pooled(), 1);
    EXPECT_EQ(catalogue.HandleSkill(2, 0), bullet);
    EXPECT_TRUE(bullet->Object().IsActive());
}

TEST_F(HitVolumeTest, AnEntryWithNothingToGiveGivesNothing) {
    // Skill 3 names a prefab that doesn't exist, 4 has neither a child nor a prefab, and 5 has no
    // entry; callers must expect null from all of them.
    for (const int skillId : {3, 4, 5}) EXPECT_EQ(catalogue.HandleSkill(skillId, 0), nullptr) << skillId;
}

TEST_F(HitVolumeTest, EffectsRemoveThemselvesByTimeOrWhenTheirParticlesEnd) {
    // A Ref turns false once its object is destroyed, so it can still be asked afterwards, where a
    // plain reference would dangle.
    const Ref<SceneObject> timed = Make(R"({"components": {"EffectAutoDestory": {"lifeTime": 0.5}}})");
    const Ref<SceneObject> burst = Make(
        R"({"components": {"EftAotoDestroy": {}, "ParticleSystem": {"burst": 1, "duration": 0.1, "lifetime": 1}}})");
    int completions = 0;
    timed->Get<EffectAutoDestory>()->SetCmp({this, [&] { ++completions; }});
    RunSeconds(0.7);
    EXPECT_FALSE(timed);
    EXPECT_EQ(completions, 1);
    // Emission stops after 0.1 seconds, but the particle lives for 1. The effect therefore has to
    // survive the check at 0.7 and be gone by 1.2.
    EXPECT_TRUE(burst);
    RunSeconds(0.5);
    EXPECT_FALSE(burst);
}

}  // namespace
