/*
 * Builds short zones from floor pieces and hazards written as JSON, loads them as the first level,
 * and checks what the hazards do to the player and the enemies. Build comes first in each test: it
 * starts the level and collects the enemies that the other helpers wake and count. After that a
 * test steers with WalkTo, lets the bot play, or places objects directly, and waits for a state
 * with a time limit. The course runs along z, from 0 to 12, so most checks compare z.
 */
#include <fmt/core.h>

#include "engine/render/Screen.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyAI.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// Plays a first level whose zone, 12 long, is made for the test.
class HazardTest : public GameTest {
protected:
    // The box is placed by its middle: Floor(5, 12) is 7 long and lies at z 8.5. The text ends in
    // a comma, so that pieces can be joined with a plus.
    static std::string Floor(float fromZ, float toZ, float width = 4) {
        return fmt::format(
            R"({{"include": "Prefab/Parts/Box", "with": {{"width": {}, "length": {}}}, "pos": [0, 0, {}]}},)", width,
            toZ - fromZ, (fromZ + toZ) / 2);
    }

    // The text in with goes between the braces as it is, so an empty one passes no arguments. Ends
    // in a comma like Floor.
    static std::string Hazard(std::string_view name, float z, std::string_view with = "") {
        return fmt::format(R"({{"include": "Prefab/Hazard/{}", "with": {{{}}}, "pos": [0, 0, {}]}},)", name, with, z);
    }

    /// With three enemies side by side in each of `rows`. Ends on the home page.
    void Build(std::string parts, float enemyZ, int rows = 1) {
        // Drops the comma after the last part, which JSON does not allow. The parts must therefore
        // not be empty.
        parts.pop_back();
        // Has to be in place before Play lets the game load the level.
        AddResource("Prefab/Level/lawn.json",
                    fmt::format(R"({{"include": "Prefab/Zone/base", "children": [{}], "with": {{"crowd":
            [{{"name": "plain", "pos": [0, 0, {}], "grid": {{"count": [3, 1, {}], "step": 0.6}}}}]}}}})",
                                parts, enemyZ, rows));
        Play("wait 2");
        for (Enemy* enemy : EnemyGenerator::Singleton().Enemies(0)) enemies.emplace_back(enemy);
    }

    void WakeEnemiesWithin(float distance) {
        for (Enemy* enemy : enemies) enemy->ai->attackDis = distance;
    }

    /// Steers there, or until the player dies, and lets go without firing.
    void WalkTo(float x, float z) {
        Stage& stage = Game().stage;
        const Vec2 middle = Screen::Size() / 2.0f;
        // Steers as well as tests: each check turns the finger towards what is left of the way. It
        // also ends on death, so a caller that needs the player alive has to check that.
        const auto isThere = [&] {
            const Vec3 way = Flat(Vec3{x, 0, z} - Hero().Position());
            // The pull is 120 while more than 0.8 is left and 12 after that, so that the last
            // stretch is taken gently enough to stop within 0.1.
            stage.Slide(middle + Normalized(Vec2{way.x, way.z}) * (Length(way) > 0.8f ? 120.0f : 12.0f));
            return Length(way) < 0.1f || IsDead();
        };
        stage.Press(middle);
        stage.RunFrames(2);
        EXPECT_TRUE(WaitUntil(isThere, 10)) << "stuck at " << ToText(Hero().Position());
        // Has to come before Lift, as letting go would fire otherwise. It is cleared only after
        // two frames, when the release has been handled.
        Player::Singleton()->skillCD = 1;
        stage.Lift();
        stage.RunFrames(2);
        Player::Singleton()->skillCD = 0;
    }

    // Waits for the end window and lets the bot tap on until the player lives again.
    void Continue() {
        ASSERT_TRUE(WaitUntil([&] { return IsShown("GameEndWindow"); }, 3));
        ASSERT_TRUE(BotUntil([] { return !IsDead(); }, 10));
    }

    void ExpectTheBotGetsThrough() {
        EXPECT_TRUE(BotUntil([] { return BrakGameCtr::Singleton().curLevelId > 1; }, 180));
    }

    static SceneObject& Hero() { return Player::Singleton()->Object(); }
    static bool IsDead() { return Player::Singleton()->state == Player::PlayerState::dead; }

    template <class Test>
    int CountEnemies(Test test) const {
        return static_cast<int>(std::ranges::count_if(enemies, [&](Enemy* enemy) { return test(*enemy); }));
    }
    int DeadEnemies() const { return CountEnemies(std::mem_fn(&Enemy::IsDead)); }
    static Vec3 PositionOf(const Component& enemy) { return enemy.Object().Position(); }

    // Filled once by Build, so enemies made later are neither woken nor counted.
    std::vector<Ref<Enemy>> enemies;
};

struct DeadlyTrap {
    const char* name;
    const char* with;
};

class DeadlyTrapTest : public HazardTest, public testing::WithParamInterface<DeadlyTrap> {};

TEST_P(DeadlyTrapTest, KillsTheEnemiesWhoCrossItAndThePlayerWhoStandsInIt) {
    // Enemies start at 8 and the player stands at 1, so the way to the player leads over the
    // hazard at 4.
    Build(Floor(0, 12) + Hazard(GetParam().name, 4, GetParam().with), 8, 8);
    WalkTo(0, 1);
    // Covers the 6 seconds of waiting, so that the enemies cannot end the level first.
    Player::Singleton()->SetUndeadTime(6);
    Play("wait 6");
    // Only bodies between z 2.5 and 5.5 count, which leaves out enemies that died beside the
    // player.
    EXPECT_GT(CountEnemies([](Enemy& enemy) { return enemy.IsDead() && std::abs(PositionOf(enemy).z - 4) < 1.5f; }), 0);
    ASSERT_FALSE(IsDead());

    // With the enemies gone, only the hazard is left to kill the player.
    EnemyGenerator::Singleton().DestroyEnemyOnPass(0);
    WalkTo(0, 4);
    ASSERT_TRUE(WaitUntil(IsDead, 6));
    // The death has to come from the hazard and not from falling through it.
    EXPECT_GT(Hero().Position().y, -0.1f);
    EXPECT_EQ(BrakGameCtr::Singleton().state, BattleState::End);
    Continue();
}

INSTANTIATE_TEST_SUITE_P(, DeadlyTrapTest,
                         testing::Values(DeadlyTrap{"Spikes", R"("width": 4)"},
                                         DeadlyTrap{"FlameVent", R"("width": 4)"}, DeadlyTrap{"Saw", R"("length": 3)"},
                                         DeadlyTrap{"LavaPool", ""},
                                         DeadlyTrap{"ZapField", R"("isOn": true, "button": [0, 0, 6])"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(HazardTest, ThePlayerSwitchesTheCoilsOnAgainstTheEnemiesAndOffToPass) {
    Build(Floor(0, 12) + Hazard("ZapField", 4.5f), 7.6f);
    WalkTo(0, 2);
    EXPECT_TRUE(WaitUntil([&] { return DeadEnemies() == 3; }, 4));
    // Stepping back first makes the walk to 7 cross the spot at 2 again, which switches the coils
    // off before the player reaches them.
    WalkTo(0, 0.5f);
    WalkTo(0, 7);
    EXPECT_FALSE(IsDead());
}

TEST_F(HazardTest, TheSweeperShovesEnemiesAndPushesThePlayer) {
    Build(Floor(0, 12, 9) + Hazard("Sweeper", 4), 7);
    WalkTo(0, 1.2f);
    EXPECT_TRUE(WaitUntil(
        [&] {
            return CountEnemies([](Enemy& enemy) {
                       // The player at 1.2 may knock enemies back too, so only those beyond 3.5,
                       // near the sweeper at 4, count.
                       return enemy.state == Enemy::EnemyState::hitback && PositionOf(enemy).z > 3.5f;
                   }) > 0;
        },
        5));

    EnemyGenerator::Singleton().DestroyEnemyOnPass(0);
    WalkTo(0, 2.5f);
    Play("wait 6");
    EXPECT_GT(Distance(Hero().Position(), {0, 0, 2.5f}), 1);
    // Pushed aside, but still at floor height and not lifted or thrown off.
    EXPECT_NEAR(Hero().Position().y, 0, 0.01f);
}

TEST_F(HazardTest, ACrumblingTileTakesAllOnItAndIsThereForGoodAfterAContinue) {
    Build(Floor(0, 3) + Hazard("CrumblingTile", 4) + Floor(5, 12), 10);
    const SceneObject& slab = *Scene::Find("slab");
    // Keeps the enemies from walking off by themselves, since the test places them by hand.
    WakeEnemiesWithin(0);
    WalkTo(0, 2.3f);
    Play("wait 1");
    for (Enemy* enemy : enemies) enemy->Object().SetPosition({PositionOf(*enemy).x, 0, 4.6f});
    EXPECT_THAT(slab.Position(), IsAt(0, 0, 4)) << "enemies do not set it off";

    Hero().Face(-Forward);  // Or its shovel would push them off the tile.
    // Past the floor's edge at 3, so only the tile over the gap from 3 to 5 carries the player.
    Hero().SetPosition({0, 0, 3.4f});
    ASSERT_TRUE(WaitUntil(IsDead, 1.5));
    EXPECT_EQ(DeadEnemies(), 3);

    Continue();
    Play("wait 5");
    EXPECT_TRUE(slab.IsActive());
    EXPECT_THAT(slab.Position(), IsAt(0, 0, 4));
    ExpectTheBotGetsThrough();
}

TEST_F(HazardTest, EnemiesGoRoundTheHoleThatATileLeaves) {
    // The extra box covers x 2 to 4 and z 3 to 5, the one way over the gap once the tile at x 0
    // has gone.
    Build(Floor(0, 3, 8) + Hazard("CrumblingTile", 4) + Floor(5, 12, 8) +
              R"({"include": "Prefab/Parts/Box", "with": {"width": 2, "length": 2}, "pos": [3, 0, 4]},)",
          9.1f);
    // Steps onto the tile to set it off, then returns to solid floor before the enemies are woken.
    WalkTo(0, 3.3f);
    WalkTo(0, 0.5f);
    WakeEnemiesWithin(12);
    EXPECT_TRUE(
        WaitUntil([&] { return CountEnemies([](Enemy& enemy) { return PositionOf(enemy).z < 2.5f; }) == 3; }, 12));
    EXPECT_EQ(DeadEnemies(), 0);
}

TEST_F(HazardTest, EnemiesWaitOutsideASafeAreaUntilThePlayerLeavesOrDies) {
    Build(Hazard("SafeArea", 1, R"("target": [0, 0, 3])") + Floor(2, 12), 6.5f);
    WalkTo(1, 1);
    Play("wait 5");
    // The point (1, 0, 4) is the player's (1, 0, 1) moved by the area's target of (0, 0, 3).
    EXPECT_EQ(CountEnemies([](Enemy& enemy) { return Distance(PositionOf(enemy), {1, 0, 4}) < 1.2f; }), 3);

    Player::Singleton()->HandleDeadUI();
    Continue();
    // A flag left over from before the death would keep the enemies waiting in the next try.
    EXPECT_FALSE(Player::Singleton()->isInSafeArea);
    ExpectTheBotGetsThrough();
}

// A ferry whose deck goes between z 3.5 and 5.5 over the gap from 2 to 7. BuildCrossing finds the
// deck once the level is loaded, and AwaitArrival times the tests by it.
class FerryTest : public HazardTest {
protected:
    void BuildCrossing(float enemyZ) {
        Build(Floor(0, 2) + Hazard("Ferry", 3.5f, R"("to": [0, 0, 2], "wait": 3)") + Floor(7, 12), enemyZ);
        deck = Scene::Find("ferry")->Find("deck");
    }

    void AwaitArrival(float z) {
        const auto isThere = [&] { return std::abs(deck->Position().z - z) < 0.001f; };
        // Waits for the deck to be elsewhere first, so that what follows is a fresh arrival with
        // the whole stop ahead, not the end of one under way.
        ASSERT_TRUE(WaitUntil(std::not_fn(isThere), 10));
        ASSERT_TRUE(WaitUntil(isThere, 10));
    }

    Ref<SceneObject> deck;
};

TEST_F(FerryTest, ThePlayerRidesStepsOffAndGoesOnAfterDyingAboard) {
    BuildCrossing(11.5f);
    WakeEnemiesWithin(0);
    // Taken before boarding, as the deck becomes the parent of whoever rides it.
    SceneObject* const home = Hero().Parent();
    WalkTo(0, 1);
    AwaitArrival(3.5f);
    WalkTo(0, 3.5f);
    AwaitArrival(5.5f);
    EXPECT_THAT(Hero().Position(), IsAt(0, 0, 5.5f, 0.5f));
    WalkTo(0, 8);
    EXPECT_EQ(Hero().Parent(), home);

    AwaitArrival(5.5f);
    WalkTo(0, 5.5f);
    ASSERT_EQ(Hero().Parent(), deck);
    Player::Singleton()->HandleDeadUI();
    Continue();
    // Still being a child of the deck would carry the revived player along with the ferry.
    EXPECT_EQ(Hero().Parent(), home);
    ExpectTheBotGetsThrough();
}

TEST_F(FerryTest, EnemiesBoardAndRideItAcross) {
    BuildCrossing(7.4f);
    WalkTo(0, -1);
    // The deck is now on the player's side, so the enemies woken next have to wait for it to come
    // over.
    AwaitArrival(3.5f);
    WakeEnemiesWithin(12);
    Ref<Enemy> rider;
    const auto hasBoarded = [&] {
        for (Enemy* enemy : enemies)
            if (enemy->isOnBridge) rider = enemy;
        return rider != nullptr;
    };
    ASSERT_TRUE(WaitUntil(hasBoarded, 10));
    // Measured from the deck, so the ride itself does not change it and only slipping does.
    const Vec3 onDeck = PositionOf(*rider) - deck->Position();

    AwaitArrival(3.5f);
    EXPECT_TRUE(rider->isOnBridge);
    EXPECT_EQ(rider->Object().Parent(), deck);
    EXPECT_THAT(PositionOf(*rider) - deck->Position(), IsNear(onDeck, 0.3f)) << "it keeps its place aboard";
    EXPECT_EQ(DeadEnemies(), 0);
}

TEST_F(FerryTest, ACarrierLeavesAnEnemyThatTheSuctionHoldsWithTheWeapon) {
    BuildCrossing(9);
    SceneObject& held = enemies[0]->Object();
    held.SetPosition(deck->Position());
    Play("wait 0.1");
    ASSERT_EQ(held.Parent(), deck);

    SceneObject& nozzle = Scene::Create("nozzle");
    enemies[0]->EnterXifu(nozzle);
    // Leaving the deck must not give the enemy its old parent back, and the return below must not
    // make it the deck's child again.
    held.SetPosition({0, 0, 10});
    Play("wait 0.1");
    EXPECT_EQ(held.Parent(), &nozzle);
    held.SetPosition(deck->Position());
    Play("wait 0.1");
    EXPECT_EQ(held.Parent(), &nozzle);
}

TEST_F(HazardTest, AnEnemyThatStepsFromOneCarrierOntoAnotherRidesTheOther) {
    const auto deck = [](std::string_view name, float x) {
        return fmt::format(R"({{"name": "{}", "include": "Prefab/Hazard/Parts/Deck", "pos": [{}, 0, 10]}},)", name, x);
    };
    Build(Floor(0, 12) + deck("left", -1.5f) + deck("right", 1.5f), 5);
    Enemy& rider = *enemies[0];
    // The rider gets onto the right deck while or after it leaves the left one, and that leaving
    // must not undo the new boarding.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        rider.Object().SetPosition({x, 0, 10});
        Play("wait 0.1");
    }
    EXPECT_EQ(rider.Object().Parent(), Scene::Find("right"));
    EXPECT_TRUE(rider.isOnBridge);
}

TEST_F(HazardTest, AnEnemySwungRoundTheShutDoorIsDefeated) {
    Build(Floor(0, 12, 8), 9);
    WakeEnemiesWithin(0);
    SceneObject& held = enemies[0]->Object();
    SceneObject& nozzle = Scene::Create("nozzle");
    held.SetPosition({3, 0, 11.5f});
    held.SetParent(&nozzle);
    // The swing takes the enemy off the floor, where it would otherwise drop.
    enemies[0]->body->useGravity = false;
    // Goes from z 11.5 to 14, beyond the zone's end at 12, and then from x 3 to the middle. Each
    // move takes 0.08 seconds, so the wait of 0.1 ends it before the next one starts from the new
    // position.
    for (const Vec3 way : {Vec3{0, 0, 2.5f}, Vec3{-3, 0, 0}}) {
        Play("wait 0.1");
        Tweens::Move(nozzle, nozzle.Position() + way, 0.08f);
    }
    Play("wait 0.1");
    EXPECT_TRUE(enemies[0]->IsDead());
}

TEST_F(HazardTest, TurningFloorsTakeThePlayerRound) {
    Build(Floor(0, 1) + Hazard("SwingBridge", 3, R"("length": 4, "delay": 6)") + Floor(5, 6.5f) +
              Hazard("Turntable", 8.5f, R"("radius": 2.3)") + Floor(10.5f, 12),
          11.5f);
    WakeEnemiesWithin(0);
    WalkTo(0, 2);
    Play("wait 1");
    const float fromMiddle = 3 - Hero().Position().z;
    // Standing at z 2 is 1 short of the bridge's middle at 3, so a quarter turn brings the player
    // to about (1, 0, 3).
    EXPECT_TRUE(WaitUntil([&] { return Distance(Hero().Position(), {fromMiddle, 0, 3}) < 0.1f; }, 7));
    EXPECT_TRUE(WaitUntil([] { return Hero().Position().x < 0.05f; }, 7));

    WalkTo(0, 7.5f);
    // Nobody steers now: the turntable around 8.5 has to carry the player from 7.5 to its far
    // side.
    EXPECT_TRUE(WaitUntil([] { return Hero().Position().z > 9; }, 6));
    EXPECT_FALSE(IsDead());
}

TEST_F(HazardTest, AnEnemyThatLosesItsGroundDiesUnlessThereIsMoreBelow) {
    Build(Floor(0, 12) + R"({"include": "Prefab/Parts/Box", "pos": [9, -3, 6]},)", 9);
    const auto move = [&](int index, float x) { enemies[index]->Object().SetPosition({x, 0, 6}); };
    // Enemy 0 ends up above the box 3 below the floor and enemy 1 above nothing, both well beside
    // the floor, which is 4 wide.
    move(0, 9);
    move(1, -9);
    Play("wait 0.1");
    EXPECT_EQ(enemies[0]->state, Enemy::EnemyState::down);
    EXPECT_TRUE(enemies[1]->IsDead());
    Play("wait 1.5");
    EXPECT_FALSE(enemies[1]->Object().IsActive()) << "the kill volume has taken it";
}

}  // namespace
