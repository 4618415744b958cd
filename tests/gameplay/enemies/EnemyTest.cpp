/*
 * Checks the life of an enemy from spawning through chase, knock-down, suction and death to its
 * reuse from a pool. Tests lay out a zone with spawn points, start a level and then place the
 * player or a hit volume beside an enemy. Physics contacts change the enemy's state, so game time
 * has to run between placing a volume and reading the result. Several rules depend on whether a
 * run is on, on earlier hits or on what a pooled enemy kept, so the order of steps within a test
 * matters.
 */
#include <map>
#include <optional>

#include "data/player/GameData.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/actors/BodyBullet.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "support/FightTest.h"

using namespace engine;
using enum Enemy::EnemyState;
using Chase = EnemyAI::EnemyAIState;

namespace {

class EnemyTest : public ArenaTest {
protected:
    /// Starts a level with these spawn points, and gives the first enemy. The player is far from them.
    Enemy& Spawn(const std::string& crowd, const std::string& parts = "") {
        // The zone has to exist before the level of that name starts. Spawning nobody fails at
        // at(0).
        AddZone("arena", crowd, parts);
        StartLevel("arena");
        return *Enemies().at(0);
    }
    Enemy& SpawnOne(const std::string& kind) { return Spawn(R"({"name": ")" + kind + R"(", "pos": [0, 0, 15]})"); }

    /// A hit volume that appears at `place`, and stays.
    static SceneObject& Volume(const std::string& attackType, Vec3 place, float size = 0.6f) {
        SceneObject& volume = Make(fmt::format(R"({{"layer": "Weapon", "components": {{
            "BoxCollider": {{"isTrigger": true, "size": {}}}, "Bullet": {{"attackType": "{}", "hitbackSpeed": 10}}}}}})",
                                               size, attackType));
        // The volume is moved into place before any time runs, so it touches nothing where it was
        // made. The 0.05 s that follow let the contact happen, which is why callers may read the
        // enemy's state or destroy the volume straight away.
        volume.SetPosition(place + Up * 0.4f);
        RunSeconds(0.05);
        return volume;
    }

    static Vec3 PlaceOf(const Enemy& enemy) { return enemy.Object().Position(); }
};

TEST_F(EnemyTest, ACrowdIsMadeOneAFrameBornTogetherAndComesAliveHalfASecondLater) {
    AddZone(
        "arena", R"({"name": "plain", "pos": [0, 0, 15], "grid": {"count": [2, 1, 1]}}, {"name": "nobody"})",
        R"({"name": "staticEnemyNode", "children": [{"name": "guards", "children": [{"name": "fast", "pos": [0, 0, 9]}]}]})");
    BuildLevel("arena");
    RunFrames(2);
    // These are the guard, which stands in the level from the start, and the first of the grid's
    // two enemies. The grid's second one is still to come.
    ASSERT_EQ(Enemies().size(), 2);
    const Enemy& guard = *Enemies()[0];
    const Enemy& newborn = *Enemies()[1];
    EXPECT_TRUE(guard.Object().IsActive() && guard.state == move);
    EXPECT_FALSE(newborn.Object().IsActive());

    RunFrames(2);  // The point without a template is done with too.
    EXPECT_TRUE(newborn.Object().IsActive());
    // The two checks bracket the half second: still invalid after 0.45 s, moving after 0.55 s.
    RunSeconds(0.45);
    EXPECT_EQ(newborn.state, invalid);
    RunSeconds(0.1);
    EXPECT_EQ(newborn.state, move);
}

TEST_F(EnemyTest, ItWakesNearThePlayerChasesAndGivesUpFarAway) {
    const Enemy& enemy = SpawnOne("plain");
    // The enemy stands at z 15, so this is 6.1 away and leaves it asleep. The 9.1 further down is
    // 5.9 away and wakes it, which puts the limit at about 6.
    PutPlayer({0, 0, 8.9f});
    RunSeconds(1);
    EXPECT_THAT(PlaceOf(enemy), IsAt(0, 0, 15, 0.02f));

    // A new player counts as in a safe area, but has no point for enemies to gather at.
    ThePlayer().SetSafeAreaTarget(nullptr, true);
    PutPlayer({0, 0, 9.1f});
    RunSeconds(1.5);
    EXPECT_LT(PlaceOf(enemy).z, 14);

    PutPlayer(Zero);
    RunSeconds(0.5);
    EXPECT_EQ(enemy.ai->state, Chase::start);
    EXPECT_LT(Length(enemy.agent->Velocity()), 0.1f);
}

TEST_F(EnemyTest, ItWaitsOutsideASafeAreaAndTakesUpTheChaseAfterwards) {
    const Enemy& enemy = SpawnOne("plain");
    PutPlayer({0, 0, 10});
    ThePlayer().SetSafeAreaTarget(&Make(R"({"pos": [2, 0, 14]})"), true);
    RunSeconds(4);
    // It stops at the gathering point and not at the player, although the player is near enough to
    // be chased.
    EXPECT_THAT(PlaceOf(enemy), IsAt(2, 0, 14, 0.15f));

    ThePlayer().SetSafeAreaTarget(nullptr, false);
    RunSeconds(1.5);
    EXPECT_LT(PlaceOf(enemy).z, 13);
}

TEST_F(EnemyTest, ASneakGoesRoundTheWeaponEvenAfterItWasReloaded) {
    const Enemy& sneak = SpawnOne("sneak");
    PutPlayer({0.2f, 0, 10});
    RunSeconds(0.5);
    ThePlayer().ForceReloadWeapon();
    // The box stands between the player and the approaching enemy and plays the part of a weapon
    // in its way.
    Make(R"({"layer": "Weapon", "pos": [0, 0.5, 10.9], "components": {"BoxCollider": {"size": [1, 1, 0.3]}}})");
    // The node is read from the player at each call, because the reload may have replaced the one
    // that existed before.
    const auto headsForTheBack = [&] { return sneak.agent->Destination() == ThePlayer().backLeftNode->Position(); };
    EXPECT_TRUE(RunUntil(headsForTheBack, 3));
}

TEST_F(EnemyTest, AShoveRunsOnThroughTheCrowdAndAllGetUpPromptly) {
    const Enemy& first = Spawn(R"({"name": "plain", "pos": [0, 0, 12], "grid": {"count": [1, 1, 2], "step": 0.7}})");
    const Enemy& second = *Enemies()[1];
    // The volume appears behind the first enemy and is gone again at once, so the second can only
    // be knocked over by the first one tumbling into it.
    Volume("brakByDirection", PlaceOf(first) - Forward * 0.4f).Destroy();
    EXPECT_EQ(first.state, hitback);
    EXPECT_FALSE(first.Object().Get<BodyBullet>()->IsEnabled()) << "a tumbling enemy hurts nobody";
    EXPECT_TRUE(RunUntil([&] { return second.state == hitback; }, 0.3));
    EXPECT_TRUE(RunUntil([&] { return first.agent->IsEnabled() && second.agent->IsEnabled(); }, 1.5));
    EXPECT_GT(PlaceOf(second).z, 12.8f);
}

TEST_F(EnemyTest, AKnockedEnemyStaysDownWhileTheVolumeHoldsIt) {
    const Enemy& enemy = SpawnOne("plain");
    // At size 5 the volume reaches 2.5 to each side, so the enemy's slide does not carry it out.
    SceneObject& volume = Volume("hitDown", PlaceOf(enemy), 5);
    RunSeconds(3);
    EXPECT_EQ(enemy.state, down);
    EXPECT_GT(PlaceOf(enemy).z, 15.5f) << "it slid the way the player faces";
    volume.SetPosition({0, 0, 50});
    // It gets up soon after the volume leaves, since its time on the ground ran out long ago.
    EXPECT_TRUE(RunUntil([&] { return enemy.state == move; }, 0.5));
}

TEST_F(EnemyTest, AKnockDownByATriggerHasAFixedSlideAndOneByBodyContactTheVolumes) {
    Spawn(R"({"name": "plain", "pos": [0, 0, 15], "grid": {"count": [3, 1, 1], "step": 3}})");
    const std::vector<Ref<Enemy>> enemies = Enemies();
    struct Case {
        bool isTrigger;
        // For a body contact this is how long the slide lasts: with 0.08 it peaks at 6 and is over
        // by 0.2 s, and with 0 there is none. The trigger's slide still runs at 1.87 by then,
        // although its volume carries 0.08 as well.
        float hitbackTime;
        float fastest, afterAFifth;  ///< The slide's speed, at its fastest and a fifth of a second on.
    };
    // Every volume carries a force of 6. A trigger slides its enemy at 2 over half a second whatever it carries.
    const Case cases[] = {{true, 0.08f, 2, 1.87f}, {false, 0.08f, 6, 0}, {false, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const auto& [isTrigger, hitbackTime, fastest, afterAFifth] = cases[i];
        const Enemy& enemy = *enemies[i];
        // Just behind it, the way the player faces.
        SceneObject& volume = Make(fmt::format(R"({{"layer": "Weapon", "components": {{
            "BoxCollider": {{"isTrigger": {}, "size": 0.6}},
            "Bullet": {{"attackType": "hitDown", "hitbackSpeed": 6, "hitbackTime": {}}}}}}})",
                                               isTrigger, hitbackTime));
        volume.SetPosition(PlaceOf(enemy) + Up * 0.4f - Forward * 0.515f);
        // The fall has to be seen before measuring, because the fifth of a second counts from that
        // moment.
        ASSERT_TRUE(RunUntil([&] { return enemy.state == down; }, 0.2)) << i;
        float top = 0;
        // The speed is sampled before each frame, so the peak includes the very first moment. When
        // the loop ends exactly a fifth of a second has passed for the next check.
        for (int frame = 0; frame < 0.2 * FramesPerSecond; ++frame, RunFrames(1))
            top = std::max(top, Length(Flat(enemy.body->Velocity())));
        EXPECT_NEAR(top, fastest, 0.2f) << i;
        EXPECT_NEAR(Length(Flat(enemy.body->Velocity())), afterAFifth, 0.2f) << i;
        volume.Destroy();
    }
}

TEST_F(EnemyTest, AKnockDownVolumeOnOneThatIsAlreadyKnockedOnlyHoldsIt) {
    Spawn(R"({"name": "plain", "pos": [0, 0, 14], "grid": {"count": [2, 1, 1], "step": 6}})");
    Enemy& shoved = *Enemies()[0];
    Enemy& knocked = *Enemies()[1];
    Volume("brakByDirection", PlaceOf(shoved) - Right * 0.4f).Destroy();  // To the right, at 6.
    SceneObject& first = Volume("hitDown", PlaceOf(knocked));
    // With the volume gone the enemy is down on its own time, and a later volume meets it as a new
    // contact.
    first.SetPosition({0, 0, 50});
    RunSeconds(0.35);
    ASSERT_EQ(shoved.state, hitback);
    ASSERT_EQ(knocked.state, down);
    // An equal downCd afterwards shows that the second volume did not start the knock-down afresh.
    const float downCd[] = {shoved.downCd, knocked.downCd};

    const Ref<SceneObject> holds[] = {&Volume("hitDown", PlaceOf(shoved), 5), &Volume("hitDown", PlaceOf(knocked), 5)};
    EXPECT_EQ(shoved.state, hitback);
    EXPECT_GT(shoved.body->Velocity().x, 1) << "the shove goes on its way";
    EXPECT_EQ(shoved.downCd, downCd[0]);
    EXPECT_EQ(knocked.downCd, downCd[1]);
    // The first slide is now about 0.7 s old and its half second is over. One begun by the second
    // volume would be at most 0.25 s old and still run at nearly 2, far above the 0.3 allowed.
    RunSeconds(0.2);
    EXPECT_LT(Length(knocked.body->Velocity()), 0.3f) << "the first slide is over, and none began again";

    RunSeconds(3);
    // Three seconds are far more than either needs to get up, so what keeps them there is the
    // overlap.
    EXPECT_EQ(shoved.state, hitback) << "the volume holds it";
    EXPECT_EQ(knocked.state, down) << "the volume holds it";
    for (const Ref<SceneObject>& hold : holds) hold->SetPosition({0, 0, 50});
    EXPECT_TRUE(RunUntil([&] { return shoved.state == move && knocked.state == move; }, 0.5));
}

TEST_F(EnemyTest, AShoveIsNotLostInAKnockDownsSlide) {
    const Enemy& enemy = SpawnOne("plain");
    Volume("hitDown", PlaceOf(enemy));  // It slides the way the player faces, for half a second.
    // The Down cancels the height that Volume adds, which puts the volume level with the enemy and
    // in front of it. The shove therefore points straight back, with no part of it upwards.
    Volume("brakByDirection", PlaceOf(enemy) + Forward * 0.4f + Down * 0.4f);
    EXPECT_THAT(enemy.body->Velocity(), IsNear(Forward * -10.0f, 0.3f)) << "the shove's way, at its force";
    // Since the first hit 0.55 s have passed, just more than the slide's half second. The shove
    // replaces the velocity but is stopped when that time ends.
    RunSeconds(0.45);
    EXPECT_LT(Length(enemy.body->Velocity()), 0.5f) << "until the slide's time is up";
}

TEST_F(EnemyTest, AnEnemyOutOfPlayPassesOnItsWaitingButNotItsState) {
    Enemy& knocked = Spawn(R"({"name": "plain", "pos": [0, 0, 12], "grid": {"count": [1, 1, 2], "step": 0.7}})");
    Enemy& outOfPlay = *Enemies()[1];
    outOfPlay.ActiveAI(false);
    // The two flags start out different, so a true on the knocked enemy can only have come from
    // the one it slid into.
    outOfPlay.ai->isSafePause = true;
    knocked.ai->isSafePause = false;         // A pooled enemy keeps it from its last life.
    Volume("hitDown", PlaceOf(knocked), 5);  // It slides into the other, and stays held.
    RunSeconds(0.5);
    EXPECT_TRUE(knocked.ai->isSafePause);
    EXPECT_EQ(knocked.state, down);

    // Being held down by a volume does not protect it: below the floor it dies all the same.
    knocked.Object().SetPosition({0, -2, 12});
    RunSeconds(0.1);
    EXPECT_TRUE(knocked.IsDead());
}

TEST_F(EnemyTest, ATriggerThatLeavesOneOutOfPlayReleasesItIfItHasALife) {
    Enemy& outOfPlay = SpawnOne("plain");
    SceneObject& holder = Make(R"({"pos": [0, 0, 15]})");
    // Made straight from its prefab and not by a spawn point, this one never came to life and its
    // state is still invalid.
    Enemy& unborn = *Make(R"({"include": "Prefab/Enemy/plain", "pos": [3, 0, 15]})").Get<Enemy>();
    unborn.Object().SetParent(&holder);
    outOfPlay.ActiveAI(false);
    // Both hang on a foreign parent, so the checks can tell a released enemy, which returns to
    // originParent, from one that was left alone.
    outOfPlay.Object().SetParent(&holder);
    RunSeconds(0.1);

    // The box is 10 wide and reaches from x -5 to 5, so it covers the enemies at 0 and 3 together.
    // Moving it away makes it leave both at the same moment.
    SceneObject& sweep = Make(R"({"layer": "Weapon", "pos": [0, 0.4, 15], "components": {
        "BoxCollider": {"isTrigger": true, "size": [10, 1, 1]}}})");
    RunSeconds(0.1);
    sweep.SetPosition({0, 0.4f, 25});
    RunSeconds(0.1);
    EXPECT_EQ(outOfPlay.state, move);
    EXPECT_EQ(outOfPlay.Object().Parent(), outOfPlay.originParent);
    EXPECT_EQ(unborn.state, invalid);
    EXPECT_EQ(unborn.Object().Parent(), &holder);
}

TEST_F(EnemyTest, GoingOverTheEdgeCountsOnceAndGivesEnergyOnlyInARun) {
    Enemy& enemy = Spawn(R"({"name": "plain", "pos": [4, 0, 14], "grid": {"count": [1, 1, 2], "step": 3}})");
    Volume("brakByDirection", PlaceOf(enemy) - Right * 0.4f);
    RunSeconds(3);
    EXPECT_TRUE(enemy.IsDead() && !enemy.Object().IsActive());
    // The second enemy stands 3 away and stays out of it, so exactly one kill and one enemy's
    // energy are expected.
    EXPECT_EQ(State()["kills"].Int(), 1);
    EXPECT_EQ(GameData::Singleton().energy, enemy.energy);

    // Once the run is over a death still counts as a kill but brings no energy. A total of 2 also
    // shows that the first enemy was not counted again.
    game.GameOver();
    DefeatEnemies();
    EXPECT_EQ(State()["kills"].Int(), 2);
    EXPECT_EQ(GameData::Singleton().energy, enemy.energy);
}

TEST_F(EnemyTest, SinkingBelowItsStandingHeightKillsFromJustOverFiveHundredths) {
    Spawn(R"({"name": "plain", "pos": [-1, 0, 15], "grid": {"count": [2, 1, 1], "step": 2}})");
    const std::vector<Ref<Enemy>> enemies = Enemies();
    const std::pair<float, bool> cases[] = {{0.04f, false}, {0.06f, true}};  // How far it sinks, and whether it dies.
    for (int i = 0; i < 2; ++i) {
        const Enemy& enemy = *enemies[i];
        ASSERT_TRUE(enemy.agent->IsEnabled()) << "its standing height is taken once it stands on the mesh";
        // A kinematic body is not moved by physics, so the enemy stays at the depth it is given
        // here.
        enemy.body->SetKinematic(true);
        enemy.Object().SetPosition(PlaceOf(enemy) + Down * cases[i].first);
    }
    RunSeconds(0.1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(enemies[i]->IsDead(), cases[i].second) << cases[i].first;
}

TEST_F(EnemyTest, AFallingKillZoneTakesEnemiesOnlyDuringARun) {
    Enemy& enemy = SpawnOne("plain");
    SceneObject& zone = Make(R"({"layer": "EnemySensor", "pos": [0, 0, 50], "components": {
        "BoxCollider": {"isTrigger": true, "size": 2}, "TrapFall": {}}})");
    // The zone goes to wherever the enemy is and then away again, so that the second pass is a new
    // entry and not a lasting overlap.
    const auto passOver = [&] {
        zone.SetPosition(PlaceOf(enemy));
        RunSeconds(0.1);
        zone.SetPosition({0, 0, 50});
        RunSeconds(0.1);
    };
    // The pass that must do no harm comes first, since the other one ends the enemy's life.
    game.state = BattleState::End;
    passOver();
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_TRUE(enemy.agent->IsEnabled());

    game.state = BattleState::Running;
    passOver();
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_FALSE(enemy.agent->IsEnabled());
}

TEST_F(EnemyTest, DeathsOnOneSpotShareAnEffect) {
    Spawn(R"({"name": "plain", "pos": [0, 0, 15], "grid": {"count": [3, 1, 1], "step": 0.5}})");
    // The first now lies 0.1 from the second, while the third keeps its distance of 0.5. Three
    // deaths therefore make two effects.
    Enemies()[0]->Object().SetPosition(PlaceOf(*Enemies()[1]) - Right * 0.1f);
    for (Enemy* enemy : Enemies()) {
        enemy->HandleDeadState();
        enemy->HandleDeadUI();
    }
    RunSeconds(0.2);
    EXPECT_EQ(game.dieEftNode->ChildCount(), 2);
}

TEST_F(EnemyTest, ASlimeSlowsThePlayerOnceAndOnlyWhileItLives) {
    Enemy& slime = SpawnOne("slime");
    // Without speed the slime stays where it is, so it remains in reach of the player for the
    // whole second.
    slime.agent->speed = 0;
    PutPlayer({0, 0, 13.1f});
    RunSeconds(1);
    // After a second of contact the value is still a single 0.3, so the slowing does not add up
    // from frame to frame.
    EXPECT_FLOAT_EQ(ThePlayer().slowSpeed, 0.3f);

    slime.HandleDeadState();
    slime.body->SetKinematic(true);  // The body stays in reach.
    RunSeconds(1);
    EXPECT_EQ(ThePlayer().slowSpeed, 0);
}

TEST_F(EnemyTest, ItIsInReachOfTheWeaponsPointOnlyCloseInFront) {
    const Enemy& enemy = SpawnOne("plain");
    SceneObject& point = Make("{}");
    // The odd angle makes the bearing count from the point's own facing. A test along a world axis
    // could pass without that.
    point.SetRotation(AngleAxis(110, Up));
    struct Case {
        float distance, bearing;  // Of the enemy, from the point's facing; to its right above 0.
        bool isInRange;
    };
    // The range is not symmetric: at distance 1 it takes in 60 degrees to the left, but to the
    // right it ends between 55 and 60. Close up, at 0.4, it widens to somewhere between 85 and 95,
    // and at 1.6 even an enemy straight ahead is out of it.
    for (const auto& [distance, bearing, isInRange] :
         {Case{1, -60, true}, {1, 55, true}, {1, 60, false}, {0.4f, 85, true}, {0.4f, 95, false}, {1.6f, 0, false}}) {
        // This places the point so that the enemy lies at the wanted distance and bearing: the
        // bearing turns Forward within the point's own frame, and the result is taken away from
        // the enemy's place.
        point.SetPosition(PlaceOf(enemy) - point.Rotation() * (AngleAxis(bearing, Up) * Forward) * distance);
        EXPECT_EQ(enemy.IsInAttackRange(point), isInRange) << distance << " at " << bearing;
    }
}

TEST_F(EnemyTest, SuctionHoldsNoMoreThanItsLimitAndLetsGoAgain) {
    // The save has to be written before the level starts, so that the player begins with weapon 4,
    // the one that sucks enemies in.
    WriteSave({{EventID::DataCurWeaponId, 4}, {EventID::DataCurLevel, 11}});
    Spawn(R"({"name": "plain", "pos": [0, 0, 15], "grid": {"count": [3, 1, 1], "step": 0.5}})");
    // One fewer than the crowd of three, so that the limit decides how many are held.
    GameData::Singleton().maxXifuCount = 2;
    PutPlayer({0, 0, 12.3f});
    ThePlayer().ActiveXiFu(true);
    RunSeconds(0.6);
    const auto isHeld = [](const Enemy* enemy) { return enemy->isInXifu && enemy->state == struggle; };
    EXPECT_EQ(std::ranges::count_if(Enemies(), isHeld), 2);
    EXPECT_EQ(TimesLogged("isAttack:"), 2) << "each one taken, even one that does not slow the player";

    ThePlayer().ActiveXiFu(false);
    for (const Enemy* enemy : Enemies())
        EXPECT_TRUE(!enemy->isInXifu && enemy->Object().Parent() == enemy->originParent);
}

TEST_F(EnemyTest, WhenTheRunIsLostEveryEnemyStands) {
    Spawn(R"({"name": "plain", "pos": [-1, 0, 12], "grid": {"count": [2, 1, 1], "step": 2}})");
    const Enemy& chaser = *Enemies()[0];
    Enemies()[1]->ActiveAI(false);
    PutPlayer({0, 0, 7});
    // The chaser has to be walking first, or finding it stopped afterwards would mean nothing.
    ASSERT_TRUE(RunUntil([&] { return chaser.agent->IsEnabled() && Length(chaser.agent->Velocity()) > 1; }, 1));

    game.GameOver();
    // No frame runs after GameOver, so the call itself stops them, including the one whose AI was
    // switched off.
    for (const Enemy* enemy : Enemies()) EXPECT_TRUE(enemy->state == idle && !enemy->agent->IsEnabled()) << enemy->id;
}

TEST_F(EnemyTest, APooledEnemyRemembersNothingOfItsLastLife) {
    Enemy& enemy = Spawn(R"({"name": "plain", "pos": [0, 0, 12], "grid": {"count": [1, 1, 2], "step": 0.5}})");
    Volume("hitDown", PlaceOf(enemy) - Forward * 0.3f).Destroy();
    // The ground contact has to be there before the rebuild, as it is the memory that must not
    // survive.
    ASSERT_TRUE(enemy.IsHaveGround());

    BuildLevel("arena");
    RunFrames(3);
    // The same object has to come back from the pool. With a new one the following check would
    // hold by itself.
    ASSERT_THAT(Enemies(), testing::Contains(&enemy));
    EXPECT_FALSE(enemy.IsHaveGround());
    game.FirstStart();
    RunSeconds(1.2);
    for (const Enemy* reborn : Enemies()) EXPECT_TRUE(reborn->state == move && reborn->agent->IsEnabled());
}

TEST_F(EnemyTest, AScannerStartsAndEndsTheChase) {
    Game();
    // With attackDis 0 the distance to the player does not wake this enemy, which leaves the
    // scanner. Its box of 8 reaches 4 from the enemy at z 15, so a player at 11.5 is inside and
    // one at 5 is outside.
    AddResource("Prefab/Enemy/lookout.json",
                R"({"include": "Prefab/Enemy/plain", "components": {"EnemyAI": {"attackDis": 0}},
        "children": [{"layer": "PlayerSensor", "components": {"BoxCollider": {"isTrigger": true, "size": 8}, "Scanner": {"unit": ".."}}}]})");
    const Enemy& lookout = SpawnOne("lookout");
    PutPlayer({0, 0, 11.5f});
    EXPECT_EQ(lookout.ai->state, Chase::followTarget);
    PutPlayer({0, 0, 5});
    EXPECT_EQ(lookout.ai->state, Chase::invalid);
}

class EnemyCrowdTest : public FightTest {};

TEST_F(EnemyCrowdTest, AKnockedDownCrowdThatWalkersJostleIsSoonOnItsFeet) {
    // The grid makes 6 x 1 x 10 = 60 enemies, close enough together to keep bumping into those on
    // the ground.
    Enter({.crowd = R"({"name": "plain", "pos": [0, 0, 13], "grid": {"count": [6, 1, 10], "step": 0.5}})"});
    /// Of an enemy that the guard or the strike knocks down.
    struct Knock {
        Enemy::EnemyState state = invalid;
        float downCd = 0;
        double at = 0;  ///< Of the last knock.
        // Empty while the enemy has not got up. Once set, the record is closed and later falls are
        // ignored.
        std::optional<double> up{};
    };
    std::map<const Enemy*, Knock> knocks;
    // The returned check notes what it sees and yields false, so RunUntil runs for its full time.
    // New enemies are taken in only while isStriking is true, which leaves out those that fall
    // later through jostling.
    const auto watch = [&](bool isStriking) {
        return [&, isStriking] {
            for (const Enemy* enemy : crowd) {
                const bool isDown = enemy->state == down || enemy->state == hitback;
                auto knock = knocks.find(enemy);
                if (knock == knocks.end() && isDown && isStriking) knock = knocks.emplace(enemy, Knock{}).first;
                if (knock == knocks.end() || knock->second.up) continue;
                Knock& last = knock->second;
                if (!isDown) {
                    last.up = Clock::GameTime();
                    continue;
                }
                // A change of state or a rise in downCd means a new knock, since the value
                // otherwise runs down. A new record starts as invalid, so its first sighting
                // counts as a knock too.
                if (enemy->state != last.state || enemy->downCd > last.downCd) last.at = Clock::GameTime();
                last.state = enemy->state;
                last.downCd = enemy->downCd;
            }
            return false;
        };
    };
    Drag({0, 100}, 0.02);
    RunUntil(watch(true), 0.5);
    Play("up");
    RunUntil(watch(true), 0.3);
    RunUntil(watch(false), 5);

    // Without a minimum the loop below would pass even if hardly anyone had been hit.
    EXPECT_GE(knocks.size(), 12);
    for (const auto& [enemy, knock] : knocks) {
        // The time of getting up may be read only when there is one, so this check has to stop the
        // test first.
        ASSERT_TRUE(knock.up) << "one is still down at " << ToText(PlaceOf(*enemy));
        // The two seconds count from the last knock, so an enemy that is hit again while down gets
        // its full time anew.
        EXPECT_LE(*knock.up - knock.at, 2) << "one got up late at " << ToText(PlaceOf(*enemy));
    }
}

}  // namespace
