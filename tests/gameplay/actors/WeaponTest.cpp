/*
 * Fires weapon skills at a crowd in a running level and checks both what they do to the enemies
 * and what state they leave the weapon, its model and the object pools in. Enter sets up the
 * fight, then a test fires by touch or calls the weapon directly, lets game time run and reads the
 * scene. Firing with full energy gives the ultimate, so energy has to be set before the shot. Two
 * suites run one scenario for each skill or weapon id, and the rest pin down one behaviour each.
 */
#include <algorithm>

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/FollowTarget.h"
#include "gameplay/actors/SkillEftHideOnDisappear.h"
#include "support/FightTest.h"
#include "support/Tables.h"

using namespace engine;

namespace {

// Weapon ids count from 1, so the table row is list[id - 1]. A skill id is the weapon id times ten
// plus 1 for the ultimate or 2 for the plain skill, which makes 31 the saw's ultimate.
constexpr int Plough = 2, Saw = 3, Vacuum = 4, Glove = 6;
// The grid makes 4 x 1 x 3 = 12 enemies, half a unit apart.
constexpr const char* Dozen = R"({"name": "plain", "pos": [0, 0, 13], "grid": {"count": [4, 1, 3], "step": 0.5}})";

class WeaponTest : public FightTest {
protected:
    template <class Test>
    long Count(Test test) const {
        return std::ranges::count_if(crowd, [&](Enemy* enemy) { return test(*enemy); });
    }

    /// The volumes that are on, apart from those that belong to the model at rest.
    static long CountLaunchedVolumes() {
        return std::ranges::count_if(Scene::Root().GetAllInChildren<Bullet>(),
                                     [](Bullet* volume) { return volume->skillId != 0; });
    }

    void FireUltimate() {
        GiveEnergy(100);
        Fire();
    }
};

class EverySkillTest : public WeaponTest, public testing::WithParamInterface<int> {};

TEST_P(EverySkillTest, ClearsPartOfACrowdAndLeavesNothingBehind) {
    const bool isUltimate = GetParam() % 10 == 1;
    Enter({.weapon = GetParam() / 10, .crowd = Dozen});
    // The waits below add up to at most 0.7 + 2 + 6 = 8.7 seconds, so 20 keeps the player from
    // dying halfway through.
    ThePlayer().SetUndeadTime(20);
    RunSeconds(0.7);
    GiveEnergy(isUltimate ? 100 : 0);
    Fire();
    // Flung away counts as much as killed, since a skill may do either. An ultimate has to clear
    // 10 of the 12 within two seconds, a plain skill 6.
    const auto isCleared = [&](Enemy& enemy) { return enemy.IsDead() || Length(PlaceOf(enemy)) > 4; };
    EXPECT_TRUE(WaitUntil([&] { return Count(isCleared) >= (isUltimate ? 10 : 6); }, 2)) << Count(isCleared);

    RunSeconds(6);
    EXPECT_EQ(CountLaunchedVolumes(), 0);
    EXPECT_EQ(ThePlayer().dragMoveAnim, Player::DragMoveAnim::walk);
    EXPECT_TRUE(TheWeapon().weaponObj->IsActive());
    EXPECT_THAT(TheWeapon().weaponObj->Position(), IsNear(ThePlayer().Object().Position(), 0.01f));
}

INSTANTIATE_TEST_SUITE_P(Skill, EverySkillTest, testing::Values(11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62),
                         testing::PrintToStringParamName());

class EveryWeaponTest : public FightTest, public testing::WithParamInterface<int> {};

TEST_P(EveryWeaponTest, WinsALevel) {
    StartAtLevel(4);
    Play("wait 1");
    Equip(GetParam());
    EXPECT_TRUE(BotUntil([&] { return State()["wins"].Int() > 0; }, 600));
    // A weapon changed along the way would credit the win to the wrong id.
    EXPECT_EQ(TheWeapon().weaponId, GetParam());
}

// The end of the range is exclusive, so this runs ids 1 to 6.
INSTANTIATE_TEST_SUITE_P(Weapon, EveryWeaponTest, testing::Range(1, 7), testing::PrintToStringParamName());

TEST_F(WeaponTest, EnemiesShovedOffTheShovelAreSoonOnTheirFeetAgain) {
    Enter({.crowd = R"({"name": "plain", "pos": [0, 0, 12.5], "grid": {"count": [3, 1, 1], "step": 0.5}})"});
    Drag({0, 100}, 0.5);
    Play("up\nwait 0.4");
    const auto isWalking = [](Enemy& enemy) { return enemy.state == Enemy::EnemyState::move; };
    // Nobody walking at this moment proves that the shovel did throw them down. Without it the
    // next check could pass on enemies that were never touched.
    EXPECT_EQ(Count(isWalking), 0);
    EXPECT_TRUE(WaitUntil([&] { return Count(isWalking) == 3; }, 2));
}

TEST_F(WeaponTest, SuctionHoldsUpToItsLimitUntilTheFingerLiftsOrTheWeaponChanges) {
    Enter({.weapon = Vacuum, .crowd = Dozen});
    // The limit lies well below the crowd of 12, so a count of exactly 5 comes from the limit and
    // not from a lack of enemies.
    GameData::Singleton().maxXifuCount = 5;
    Play("down 270 600\nwait 1.5");
    EXPECT_EQ(ThePlayer().GetCurXifuCount(), 5);
    Play("up\nwait 0.05");
    EXPECT_EQ(ThePlayer().GetCurXifuCount(), 0);

    Play("down 270 600\nwait 0.2");
    EXPECT_EQ(ThePlayer().GetCurXifuCount(), 0) << "the next touch does not catch what was blown away";
    ASSERT_TRUE(WaitUntil([] { return ThePlayer().GetCurXifuCount() > 0; }, 10));
    RunSeconds(0.5);
    EXPECT_GT(ThePlayer().GetCurXifuCount(), 0)
        << "the weapon that dips as its clip ends sets them on the floor, not in it";
    TheWeapon().SwitchWeapon(1);
    RunSeconds(0.1);
    EXPECT_TRUE(std::ranges::all_of(crowd, [](Enemy* enemy) { return enemy && !enemy->isInXifu; }));
}

TEST_F(WeaponTest, TheSwingKeepsAnEnlargedWeaponsSize) {
    Enter({.weapon = Saw});
    GameData::Singleton().buffs->AddBuff(BuffType::zoomIn);
    FireUltimate();
    RunSeconds(2);
    // A swing hangs the model elsewhere while it lasts, so both the parent and the buff's scale of
    // 2 have to be restored when it ends.
    EXPECT_EQ(TheWeapon().weaponObj->Parent(), ThePlayer().weaponHangPos);
    EXPECT_THAT(TheWeapon().weaponObj->LocalScale(), IsAt(2, 2, 2));
}

TEST_F(WeaponTest, ASwingEndsWithTheModelWhereItsRowHangsIt) {
    Game();
    // The row has to change before Enter equips the saw with it.
    EditRow(GameDataManager::Instance().t_weaponContainer.list[Saw - 1]).m_hangPos = "0";
    Enter({.weapon = Saw});
    FireUltimate();
    RunSeconds(0.3);
    ASSERT_NE(TheWeapon().weaponObj->Parent(), &TheWeapon().Object()) << "it swings on a pivot";
    RunSeconds(1.7);
    EXPECT_EQ(TheWeapon().weaponObj->Parent(), &TheWeapon().Object());
    EXPECT_THAT(TheWeapon().weaponObj->LocalPosition(), IsAt(0, 0, -0.1f));
}

TEST_F(WeaponTest, TheStraightSwingComesBackAndHandsItsVolumeIn) {
    Enter({});
    // With moveDis 3 the model is about 3 ahead at 0.3 s and back at its origin by 0.7 s. A pool
    // count of 1 then shows that the volume was returned.
    Make(R"({"components": {"SkillDataComp": {"datas": [{"id": 7, "moveDis": 3, "bullet": "slam_wave"}]}}})");
    RunFrames(1);
    TheWeapon().UsesSkill_BrakRotateKill2(7);
    RunSeconds(0.3);
    EXPECT_NEAR(TheWeapon().weaponObj->LocalPosition().z, 3, 0.2);
    RunSeconds(0.4);
    EXPECT_THAT(TheWeapon().weaponObj->LocalPosition(), IsAt(0, 0, 0));
    EXPECT_EQ(ResHelper::modelPools.GetCurCount("Prefab/Bullet/slam_wave"), 1);
}

TEST_F(WeaponTest, APivotGoesBackToItsPoolClean) {
    Enter({.weapon = Plough});
    FireUltimate();
    RunSeconds(1);
    EXPECT_EQ(CountLaunchedVolumes(), 1) << "only the first of the three copies is set up";
    // This reference is used to the end of the test, which works because the pivot goes to a pool
    // and is not destroyed.
    const SceneObject& pivot = Scene::Find<FollowTarget>()->Object();
    EXPECT_EQ(pivot.ChildCount(), 3);
    ThePlayer().StopSkill();
    EXPECT_EQ(pivot.ChildCount(), 0);
    EXPECT_FALSE(pivot.Get<FollowTarget>()->target);

    // A swing that loses its model in flight.
    TheWeapon().SwitchWeapon(Saw);
    TheWeapon().UseSkill(31);
    RunSeconds(0.3);
    EXPECT_EQ(pivot.Parent(), &ThePlayer().Object());
    // The reload takes the model away while it still hangs on the pivot. The pivot must
    // nevertheless reach its pool, and exactly once.
    ThePlayer().ForceReloadWeapon();
    RunSeconds(2);
    EXPECT_EQ(ResHelper::modelPools.GetCurCount("Prefab/Bullet/EmptyObj"), 1);
}

TEST_F(WeaponTest, ASkillStoppedBeforeItsEffectIsDueNeverShowsIt) {
    Enter({.weapon = Glove});
    const auto played = [] {  // The glove's flash at the muzzle, due 0.35 s after the release.
        // Inactive effects count as well, so one that has already played and been hidden is not
        // missed.
        return std::ranges::count_if(Scene::Root().GetAllInChildren<SkillEftHideOnDisappear>(Inactive::Include),
                                     [](SkillEftHideOnDisappear* effect) { return effect->Object().name == "muzzle"; });
    };
    FireUltimate();
    ThePlayer().StopSkill();
    RunSeconds(2);
    EXPECT_EQ(played(), 0);

    // The same count has to find an effect here, or the zero above would prove nothing.
    FireUltimate();
    RunSeconds(0.5);
    EXPECT_EQ(played(), 1) << "one that runs";
}

TEST_F(WeaponTest, ShowsTheEnergyOnItsBarAndItsMesh) {
    struct Case {
        float energy, barScale, flow;
    };
    Enter({});
    SceneObject& model = *TheWeapon().weaponObj;
    const SceneObject& bar = *model.Find("weaponInfo/effect_weapon_energy");
    // Both values follow energy / 100 with a floor of 0.1, but only the bar stops at 1. For 150
    // the bar shows 1 while the flow is 1 - 1.5 = -0.5; for 0 they are 0.1 and 1 - 0.1 = 0.9.
    for (const Case& c : {Case{40, 0.4f, 0.6f}, {150, 1, -0.5f}, {0, 0.1f, 0.9f}}) {
        GameData::Singleton().SetEnergy(c.energy, true);
        RunSeconds(1.1);
        EXPECT_EQ(bar.IsActive(), c.energy > 0);
        EXPECT_FLOAT_EQ(bar.LocalScale().x, c.barScale);
        EXPECT_FLOAT_EQ(model.Child(0).Get<MeshRenderer>()->GetFloat("_FlowValue"), c.flow);
    }
}

TEST_F(WeaponTest, OnlyAKnownOtherWeaponReplacesTheModel) {
    Enter({});
    // A Ref turns false once its object is destroyed, which is how the check further down sees
    // that the old model is gone.
    const Ref<SceneObject> shovel = TheWeapon().weaponObj;
    TheWeapon().SwitchWeapon(1);
    TheWeapon().SwitchWeapon(99);
    EXPECT_EQ(TheWeapon().weaponObj, shovel);
    EXPECT_EQ(TimesLogged("weaponId:99"), 1);

    TheWeapon().SwitchWeapon(Saw, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(shovel);
    EXPECT_TRUE(ThePlayer().backLeftNode);
    RunSeconds(0.6);
    EXPECT_EQ(TheWeapon().weaponId, 1) << "the switch was for a second";
}

}  // namespace
