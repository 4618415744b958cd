/*
 * Plays the player through whole fights: steering, skills, knock-backs, deaths, victory, pickups,
 * buffs and skins. Each test enters a level with the weapon, crowd or objects it needs, gives
 * input or moves the player directly, lets game time pass and reads the result from the player,
 * the saved data or the interface. Cooldowns, invulnerability and combos run on that time, so the
 * waits between steps are part of what is tested. Saved data and the event dispatcher are
 * singletons shared with the game under test.
 */
#include <algorithm>

#include "data/player/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/EventDispatcher.h"
#include "framework/ui/UIManager.h"
#include "gameplay/actors/BodyBullet.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/camera/CameraCtr.h"
#include "support/FightTest.h"

using namespace engine;
using enum Player::PlayerState;

namespace {

class PlayerTest : public FightTest {
protected:
    // Hits the player from an enemy one unit to the right without waiting for an attack, so a test
    // picks the exact moment of the hit. Whether it takes effect is left to Hitback.
    static void Bump() {
        SceneObject& enemy = Make("{}");
        enemy.SetPosition(ThePlayer().Object().Position() + Right);
        ThePlayer().Hitback(enemy.Add<BodyBullet>(), enemy);
    }

    static void PassLevel() { EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, 0); }

    GameData& data = GameData::Singleton();
};

TEST_F(PlayerTest, SteersAtASpeedThatFollowsTheThumb) {
    struct Case {
        Vec2 pixels;
        float slowSpeed;
        Vec3 velocity;
    };
    Enter({});
    const float full = ThePlayer().movingSpeed;
    // A thumb 15 pixels out gives 30% of full speed. A slowdown is subtracted, and one larger than
    // the speed leaves 0.2, so the player still creeps on instead of stopping or going backwards.
    for (const Case& c : {Case{{0, 100}, 0, Forward * full},
                          {{-15, 0}, 0, -Right * full * 0.3f},
                          {{100, 0}, 2, Right * (full - 2)},
                          {{0, -100}, 10, -Forward * 0.2f}}) {
        PutPlayer(centre);
        ThePlayer().slowSpeed = c.slowSpeed;
        // The drag's own 0.4 seconds cover the speeding up. The distance over the next second then
        // equals the velocity.
        Drag(c.pixels, 0.4);
        const Vec3 from = PlaceOf(ThePlayer());
        RunSeconds(1);
        EXPECT_THAT(PlaceOf(ThePlayer()) - from, IsNear(c.velocity, 0.1f));
        EXPECT_THAT(ThePlayer().Object().Facing(), IsNear(Normalized(c.velocity), 0.01f));
        // Lifting the finger and waiting brings the player to rest before the next case.
        Play("up\nwait 1");
    }
}

TEST_F(PlayerTest, AnswersADragAtOnceAndIsDrawnWithoutJudder) {
    Enter({});
    Drag({0, 100}, 0.07);
    EXPECT_GT(PlaceOf(ThePlayer()).z, 0.1f);

    RunSeconds(1);
    const SceneObject* const moving[] = {&ThePlayer().Object(), &CameraCtr::Singleton()->Object()};
    for (const SceneObject* object : moving) {
        // Twelve frames at 60 a second last 0.2 seconds and hold ten physics steps of 0.02. The
        // drawn pose is blended between steps, so it must advance evenly in the two empty frames
        // as well.
        for (int frame = 0; frame < 12; ++frame) {  // Two of them have no physics step.
            const float before = object->BlendedPose().position.z;
            RunFrames(1);
            EXPECT_NEAR(object->BlendedPose().position.z - before, ThePlayer().movingSpeed / FramesPerSecond, 0.005);
        }
    }
}

TEST_F(PlayerTest, AnUltimateNeedsAFullBarAndSpendsItWhenItsWindUpEnds) {
    Enter({.weapon = 5});
    // Just short of full, the bar gives the ordinary attack.
    GiveEnergy(99.9f);
    Fire();
    EXPECT_TRUE(ThePlayer().anim->IsPlaying("attack_hammer"));
    GiveEnergy(100);
    Fire();
    EXPECT_TRUE(ThePlayer().anim->IsPlaying("attack_hammer")) << "still cooling down";

    // Lets the ordinary attack's cooldown run out, as a full bar doesn't override it.
    RunSeconds(1);
    Fire();
    EXPECT_TRUE(ThePlayer().anim->IsPlaying("skill_hammer"));
    // During the wind-up, steering is shut off and the player can't be hurt, while the bar is
    // still full. The energy goes when the wind-up ends, within the next 0.4 seconds.
    EXPECT_FALSE(ThePlayer().FingerGlobalFilter());
    EXPECT_GT(ThePlayer().unDeadCD, 0);
    EXPECT_EQ(data.energy, 100);
    RunSeconds(0.4);
    EXPECT_TRUE(ThePlayer().FingerGlobalFilter());
    EXPECT_EQ(data.energy, 0);
}

TEST_F(PlayerTest, ABarThatFillsDuringAnOrdinaryWindUpStaysFull) {
    Enter({});
    // The wind-up starts with a bar that isn't full and ends with one that is. Spending has to
    // depend on the skill that was begun, not on the bar at the end, or this energy would be lost.
    ThePlayer().SetSkillSingTime(12, 0.3f);
    GiveEnergy(100);
    RunSeconds(0.5);
    EXPECT_EQ(data.energy, 100);
}

TEST_F(PlayerTest, AnEnemyFromBehindKnocksThePlayerBackOnceASecondAtMost) {
    Enter({.crowd = R"({"name": "plain", "pos": [0, 0, 8.5]})"});
    ASSERT_TRUE(WaitUntil([] { return ThePlayer().state == hitback; }, 5));
    Fire();
    EXPECT_EQ(ThePlayer().skillCD, 0) << "nothing fires meanwhile";
    // Half a second is enough for the knock-back to end, but not for the one-second guard against
    // the next.
    RunSeconds(0.5);
    EXPECT_GT(PlaceOf(ThePlayer()).z, 0.5f);
    EXPECT_EQ(ThePlayer().state, idle);

    Bump();
    EXPECT_EQ(ThePlayer().state, idle);
    // With this wait a full second has passed since the first hit, so the same bump now works.
    RunSeconds(0.5);
    Bump();
    EXPECT_EQ(ThePlayer().state, hitback);
}

/// One that stood on an enemy's head would be out of reach of every swing, and the enemy would carry it about.
TEST_F(PlayerTest, ThePlayerCannotStandOnAnEnemy) {
    Enter({.crowd = R"({"name": "plain", "pos": [0, 0, 18]})"});
    Enemy& enemy = *crowd.at(0);
    // Placed just above the enemy's head, the player has to slide off: the height returns to the
    // floor and the flat distance shows that the two don't overlap.
    PutPlayer(enemy.Object().Position() + Up * 0.95f);
    RunSeconds(1);
    EXPECT_NEAR(PlaceOf(ThePlayer()).y, 0, 0.005f);
    EXPECT_GT(Distance(Flat(ThePlayer().Object().Position()), Flat(enemy.Object().Position())), 0.49f);
}

TEST_F(PlayerTest, TheEndOfAHitBackDoesNotReviveAPlayerWhoFellOnAGoldLevel) {
    StartAtLevel(5);
    Play("wait 2\ndown 270 600\nup\nwait 0.5");
    // The bump comes right before the fall, so the knock-back ends when the player is already
    // down. A switch back to idle at that point would undo the death; level 6 after 5 shows that
    // the fall ended the gold level.
    Bump();
    ThePlayer().MoveTo({50, -1, 0});
    RunSeconds(2);
    EXPECT_EQ(State()["level"].Int(), 6);
}

TEST_F(PlayerTest, TheUiTakesTouchesAgainWhenAKillVolumeCutsAFallShort) {
    Enter({.things = R"({"layer": "Hazard", "pos": [20, -3, 10], "components": {
        "BoxCollider": {"isTrigger": true, "size": 2}, "HandleDeadUITrigger": {}}})"});
    // Beyond the floor the player drops towards the volume 3 units below. Touches are blocked from
    // the death on, and the window that the volume brings up has to end with them allowed, or
    // nobody could press its buttons.
    ThePlayer().MoveTo(centre + Right * 20.0f);
    ASSERT_TRUE(WaitUntil([] { return ThePlayer().state == dead; }, 1));
    EXPECT_FALSE(State()["touchable"].Bool());
    ASSERT_TRUE(WaitUntil([&] { return IsShown("GameEndWindow"); }, 0.7));
    RunSeconds(2);
    EXPECT_TRUE(State()["touchable"].Bool());
}

TEST_F(PlayerTest, ADeadlyVolumeSparesAnInvulnerablePlayerAndKillsAtOnceAfter) {
    Enter({.things = R"({"include": "Prefab/Hazard/Parts/Deadly", "with": {"size": 2}, "pos": [4, 0, 10]})"});
    const Vec3 inside = centre + Right * 4.0f;
    ThePlayer().SetUndeadTime(1);
    PutPlayer(inside);
    EXPECT_EQ(ThePlayer().state, idle);

    // Stepping out first lets the protection run out away from the volume, so the second visit is
    // a fresh contact without it.
    PutPlayer(centre);
    RunSeconds(1);
    PutPlayer(inside);
    EXPECT_EQ(ThePlayer().state, dead);
    EXPECT_TRUE(IsShown("GameEndWindow"));
}

// A barrage fired just before the pass: its wind-up and its clip end after it.
TEST_F(PlayerTest, APassInASkillLeavesWhatItLaunchesFlyingAndTheVictoryViewSteady) {
    Enter({.weapon = 6});
    // Being carried by another object stands in for a skill motion that has reparented the player;
    // the pass has to hand the player back to the original parent.
    SceneObject& carrier = Make("{}");
    ThePlayer().Object().SetParent(&carrier);
    GiveEnergy(100);
    Fire();
    PassLevel();
    EXPECT_EQ(ThePlayer().Object().Parent(), ThePlayer().originParent);

    const SceneObject& camera = CameraCtr::Singleton()->Object();
    float lowest = camera.Position().y;
    bool isLifted = false, isLaunched = false;
    for (int frame = 0; frame < FramesPerSecond; ++frame) {
        RunFrames(1);
        // The height is compared with the lowest point so far, before that point is updated, so a
        // single rising frame is enough to set the flag.
        isLifted = isLifted || camera.Position().y > lowest;
        lowest = std::min(lowest, camera.Position().y);
        isLaunched = isLaunched || Scene::Find("rocket");
    }
    EXPECT_TRUE(isLaunched) << "what it launches still flies";
    EXPECT_FALSE(isLifted) << "the camera comes down to the victory view without a lift";
    const Vec3 view = camera.Position();
    EXPECT_LT(view.y, CameraCtr::Singleton()->offset.y / 2);
    RunSeconds(2);
    // Exact equality after two more seconds: once in place, the camera must not drift or shake
    // when the skill's clip ends.
    EXPECT_EQ(camera.Position(), view);
    EXPECT_TRUE(ThePlayer().anim->IsPlaying("cheer")) << "the victory motion does not go back to idle";
}

TEST_F(PlayerTest, PicksUpCoinsOnceAndHostagesFollowInAFan) {
    Enter(
        {.things =
             R"({"include": "Prefab/Pickup/gold", "pos": [0, 0, 12]}, {"include": "Prefab/Pickup/greenCoin", "pos": [0, 0, 13]},
                        {"include": "Prefab/Pickup/hostage2", "pos": [0, 0, 15], "grid": {"count": [1, 1, 3]}})"});
    Drag({0, 100}, 2);
    Play("up\nwait 4");
    EXPECT_EQ(State()["gold"].Int(), 5);
    EXPECT_EQ(State()["greenCoin"].Int(), 1);
    EXPECT_EQ(data.GetValue(EventID::DataGreenCoinLevel, 0), 0) << "only a gold level is marked as looted";

    // The copy keeps its handles after the restart, when the player's own list can no longer be
    // relied on.
    const auto followers = ThePlayer().rescueList;
    ASSERT_EQ(followers.size(), 3u);
    const Vec3 anchor = ThePlayer().Object().Find("rescueNode")->Position();
    // The places lie on an arc of radius 0.5 around the rescue node: straight ahead, then 35
    // degrees to the right (0.5 * sin 35 = 0.29, 0.5 * cos 35 = 0.41), then the same to the left.
    EXPECT_THAT(followers[0]->Position() - anchor, IsAt(0, 0, 0.5f, 0.06f));
    EXPECT_THAT(followers[1]->Position() - anchor, IsAt(0.29f, 0, 0.41f, 0.06f));
    EXPECT_THAT(followers[2]->Position() - anchor, IsAt(-0.29f, 0, 0.41f, 0.06f));

    game.Restart();
    RunSeconds(0.1);
    EXPECT_FALSE(followers[0]);
}

TEST_F(PlayerTest, APickupOnAGoldLevelMarksItAsLootedAndEachOfItsRecordsIsHeardAndFlies) {
    Enter({.things = R"({"include": "Prefab/Pickup/gold", "pos": [0, 0, 12], "components": {"DataComponent": {"datas": [
                         {"id": 5, "value1": 5}, {"id": 6, "value1": 2}]}}})",
           .isGoldLevel = true});
    const auto sounding = [] {
        return std::ranges::count_if(Scene::Root().GetAllInChildren<AudioSource>(),
                                     [](AudioSource* source) { return source->Object().name == "sound_eat_gold"; });
    };
    const auto flying = [] {
        const int counters = 2;  // The overlay's own children.
        // Icons in flight are added beside the overlay's counters, so whatever exceeds those two
        // is flying.
        return UIManager::Singleton().GetWindowChildByPath("OverWindow/goldBtn")->Parent()->ChildCount() - counters;
    };
    // Makes sure the mark isn't there beforehand, or the check after the pickup would prove
    // nothing.
    EXPECT_NE(data.GetValue(EventID::DataGreenCoinLevel, 0), game.curLevelId);

    PutPlayer(centre + Forward * 2.0f);
    EXPECT_EQ(data.GetValue(EventID::DataGreenCoinLevel, 0), game.curLevelId);
    // One sound and one icon for each record, whatever its amount: two, not 5 + 2.
    EXPECT_EQ(sounding(), 2);
    EXPECT_EQ(flying(), 2);
}

TEST_F(PlayerTest, EachBuffTakesHoldAndLetsGo) {
    Enter({});
    // Armour is two effects in one, invulnerability and a changed material, and counts as held
    // only with both.
    const auto isArmoured = [] {
        const auto& worn = ThePlayer().Object().GetInChildren<SkinnedMeshRenderer>()->SharedMaterial();
        return ThePlayer().unDeadCD > 0 && worn == Assets::Load<Material>("Mat/skin_01_bati");
    };
    // Fires a skill and waits, as this buff shows only in what a shot costs. The other three
    // checks run no frames, so those buffs have to take hold and let go within the call itself.
    const auto keepsEnergy = [&] {
        Fire();
        RunSeconds(3.2);
        return data.energy >= 100;
    };
    const std::pair<BuffType, std::function<bool()>> cases[] = {
        {BuffType::bati, isArmoured},
        {BuffType::speedup, [] { return ThePlayer().addSpeed > 0; }},
        {BuffType::zoomIn, [] { return TheWeapon().weaponObj->LocalScale().x == 2; }},
        {BuffType::infEnergy, keepsEnergy},
    };
    for (const auto& [type, holds] : cases) {
        data.buffs->AddBuff(type);
        EXPECT_TRUE(holds()) << NameOf(type);
        data.buffs->RemoveBuff(type);
        EXPECT_FALSE(holds()) << NameOf(type);
    }
}

TEST_F(PlayerTest, EveryGainOfEnergyIsAComboStepUntilThreeSecondsPass) {
    Enter({});
    // The gain of 0 adds no step. The count of 2 after three real gains fits a first one that
    // opens the combo at 0.
    for (const float energy : {5.f, 5.f, 0.f, 10.f}) {
        GiveEnergy(energy);
        RunSeconds(0.5);
    }
    // The loop ended with a wait of 0.5, so this makes 2.9 seconds since the last gain; the next
    // 0.2 pass the limit of 3.
    RunSeconds(2.4);
    EXPECT_EQ(data.comboCount, 2);
    RunSeconds(0.2);
    EXPECT_EQ(data.comboCount, 0);
}

TEST_F(PlayerTest, ANewSkinTakesOverTheWeaponAtItsSizeAndAnUnknownOneChangesNothing) {
    Enter({});
    // The weapon is doubled before the switch, so the new skin has to take over its current size
    // and not the default.
    data.buffs->AddBuff(BuffType::zoomIn);
    ThePlayer().SwitchRole(3);
    EXPECT_THAT(TheWeapon().weaponObj->LocalScale(), IsAt(2, 2, 2));
    ThePlayer().SwitchRole(99);
    EXPECT_EQ(TimesLogged("t_skinBean id:99"), 1);
    SceneObject& roles = *ThePlayer().Object().Find("roleNode");
    EXPECT_FALSE(roles.Find("1")->IsActive());
    // The weapon is searched for by identity under the new role's node, so a copy left there would
    // not pass. Role 3 still holds it after the failed switch to 99.
    EXPECT_NE(roles.Find("3")->FindFirst([](auto& node) { return &node == TheWeapon().weaponObj; }), nullptr);
}

}  // namespace
