/*
 * Plays levels with scripted finger input and a bot, then compares what the game reports with what
 * a player should get. The tests send scripts through Play, poll conditions with WaitUntil or
 * BotUntil, and read results from State() or straight from the game's singletons. Saves, start
 * levels and earlier runs are set up before the run under test is played or read, because they
 * decide what it begins with. The last suite repeats one walk at several frame rates.
 */
#include "engine/core/Clock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/flow/EndDoorMono.h"
#include "gameplay/flow/LevelGoldMono.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

constexpr int TwoZoneLevel = 2;
constexpr int ThreeZoneLevel = 3;
constexpr int GoldLevel = 5;

struct Playing : ScreenTest {
    int Read(const char* key) { return State()[key].Int(); }
    Vec3 PlayerPosition() { return engine::Read<Vec3>(State()["player"]["pos"]); }

    /// One finger: from the home page or from mid-level, sideways over the edge, to the fail page.
    void WalkOffTheEdge() {
        Play("down 270 600\nmove 500 600 0.1");
        // ASSERT_ macros return from the function they stand in, so this helper must return void,
        // and a failure here does not by itself end the test that called it.
        ASSERT_TRUE(WaitUntil([&] { return !State()["touchable"].Bool(); }, 20));
        Play("up");
        ASSERT_TRUE(WaitUntil([&] { return IsShown("GameEndWindow"); }, 2));
        Play("wait 1.5");
        EXPECT_TRUE(State()["touchable"].Bool());
    }

    /// The bot clears the level and takes the player through its last door. From there the player heads straight for
    /// the finish star, until the level is won or the player stands on the star.
    void WalkOntoTheStar() {
        const BrakGameCtr& game = BrakGameCtr::Singleton();
        const auto hero = [] { return Player::Singleton()->Object().Position(); };
        const auto onTheEndBridge = [&] {
            // The end bridge can still be null while this is polled, so it is tested first. The
            // player must be more than 1 past the start marker, not just on it.
            return game.endBridge && hero().z > game.endBridge->Find("start")->Position().z + 1;
        };
        ASSERT_TRUE(BotUntil(onTheEndBridge, 600));

        const SceneObject& star = *game.endBridge->Find("podium/star");
        const Mesh& look = *star.Get<MeshRenderer>()->mesh;
        const Vec3 middle = Flat(star.Position() + look.Centre());
        const float radius = (look.high.x - look.low.x) / 2;
        Stage& stage = Game().stage;
        const Vec2 screenMiddle = Screen::Size() / 2.0f;
        stage.Press(screenMiddle);
        stage.RunFrames(2);
        // This condition also steers. Each poll slides the finger to 120 from the screen's middle,
        // towards the star as seen from where the player is now: a way of x 3 and z 4 normalizes
        // to (0.6, 0.8) and gives an offset of (72, 96).
        const auto isThere = [&] {
            const Vec3 way = Flat(middle - hero());
            stage.Slide(screenMiddle + Normalized(Vec2{way.x, way.z}) * 120.0f);
            return game.state == BattleState::End || Length(way) < radius;
        };
        ASSERT_TRUE(WaitUntil(isThere, 10));
        // The wait also ends when the player merely stands within the radius, so the win is
        // checked separately. EXPECT lets the finger be lifted even when this fails.
        EXPECT_EQ(game.state, BattleState::End) << "on the star at " << ToText(hero());
        stage.Lift();
    }

    /// A thumb that steered rests in the lower half of the screen, where a press meant to steer again would hit them.
    void ExpectAboveTheThumb(std::initializer_list<std::string> buttons) {
        const ui::Root& root = ui::Root::Instance();
        for (const std::string& path : buttons) {
            const ui::Object& button = At(path);
            // The button's size, taken as a point in its own coordinates, is its lower right
            // corner. With y growing downwards, the whole button is in the upper half if that
            // corner is.
            EXPECT_LT(root.GlobalToLocal(button.LocalToGlobal(button.Size())).y, root.Size().y / 2) << path;
        }
    }
};

TEST_F(Playing, TheFirstTouchStartsTheRunAndGoesOnToSteer) {
    Play("wait 1");
    EXPECT_EQ(State()["run"].Text(), "Ready");
    const Vec3 start = PlayerPosition();
    Play("down 270 600\nmove 270 450 0.1\nwait 0.5");
    EXPECT_EQ(State()["run"].Text(), "Running");
    EXPECT_EQ(Read("page"), 1);
    EXPECT_GT(PlayerPosition().z, start.z + 1);

    // The finger is still down when the focus goes and comes back. The old touch must not keep the
    // player walking afterwards.
    Play("focus 0\nfocus 1\nwait 1");
    const Vec3 stopped = PlayerPosition();
    Play("wait 0.3");
    EXPECT_THAT(PlayerPosition(), IsNear(stopped, 0.05f));
}

TEST_F(Playing, TheFirstCrowdWaitsOnItsLawnUntilOneShoveSendsItOverTheRim) {
    Play("wait 2");
    std::vector<std::pair<Ref<Enemy>, Vec3>> crowd;
    for (Enemy* enemy : EnemyGenerator::Singleton().Enemies(0)) crowd.emplace_back(enemy, enemy->Object().Position());
    Play("down 270 720\nmove 270 620 0.2");
    ASSERT_TRUE(WaitUntil([&] { return PlayerPosition().z > 0; }, 3));
    for (const auto& [enemy, place] : crowd) EXPECT_THAT(enemy->Object().Position(), IsNear(place, 0.05f));

    const auto isNear = [&](const auto& member) {
        return Distance(member.first->Object().Position(), PlayerPosition()) < 1.5f;
    };
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(crowd, isNear); }, 3));
    Play("up\nwait 1.5");
    EXPECT_EQ(Read("enemies"), 0);
    Play("bot 1");
    EXPECT_EQ(Read("wins"), 1);
    EXPECT_EQ(Read("deaths"), 0);
}

TEST_F(Playing, SteppingOntoTheFinishStarWinsALevelOfOneTwoOrThreeSubLevels) {
    // The levels follow one another in a single run, so the wins add up: after the second pass
    // there must be 2.
    for (int level = 1; level <= ThreeZoneLevel; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        WalkOntoTheStar();
        EXPECT_EQ(Read("wins"), level);
        Play("bot 0");
    }
}

TEST_F(Playing, ClearingASubLevelOpensItsDoorAndShowsItsGold) {
    StartAtLevel(TwoZoneLevel);
    Play("wait 2");
    const LevelPassTrigger& trigger = *Scene::Find<LevelPassTrigger>();
    const int crowd = Read("enemies");
    ASSERT_GT(crowd, 0);
    EXPECT_TRUE(trigger.endDoor->Object().IsActive());
    EXPECT_FALSE(trigger.levelGold->Object().IsActive());

    ASSERT_TRUE(BotUntil([&] { return Read("enemies") == 0; }, 120));
    EXPECT_EQ(Read("kills"), crowd);
    EXPECT_FALSE(trigger.endDoor->Object().IsActive());
    EXPECT_TRUE(trigger.levelGold->Object().IsActive());

    ASSERT_TRUE(BotUntil([&] { return Read("subLevel") == 1 && Read("enemies") > 0 && Read("gold") > 0; }, 60));
}

TEST_F(Playing, NoEnemyGetsPastTheShutDoorAlive) {
    Play("wait 2\ndown 270 600\nup");
    const Vec3 door = Scene::Find<LevelPassTrigger>()->endDoor->Object().Position();
    Enemy& enemy = *EnemyGenerator::Singleton().Enemies(0).front();
    // The speeds are 10, 13 and so on up to 49. Each pass puts the same enemy back 2 short of the
    // door, and it must be held there alive, so the single kill counted at the end can only come
    // from the last step.
    for (float speed = 10; speed < 50; speed += 3) {
        enemy.Object().SetPosition(door - Forward * 2.0f);
        enemy.SetState(Enemy::EnemyState::hitback);
        enemy.AddForce(Forward, speed);
        Play("wait 0.5");
        ASSERT_LT(enemy.Object().Position().z, door.z) << speed;
        ASSERT_FALSE(enemy.IsDead()) << speed;
    }

    // From farther than a body walks in one step, so that it lands inside the door, as a weapon can squeeze it.
    enemy.Object().SetPosition(door - Forward * 4.0f);
    Play("wait 0.1");
    enemy.Object().SetPosition(door);
    Play("wait 0.1");
    EXPECT_EQ(Read("kills"), 1);
}

TEST_F(Playing, AThreeSubLevelLevelIsWonAndTheNextOneWaits) {
    StartAtLevel(ThreeZoneLevel);
    ASSERT_TRUE(BotUntil([&] { return Read("subLevel") == 2; }, 600));
    EXPECT_EQ(Read("wins"), 0);
    Play("bot 1");
    EXPECT_EQ(Read("wins"), 1);
    EXPECT_EQ(Read("level"), ThreeZoneLevel + 1);
    EXPECT_EQ(Read("page"), 0);
}

TEST_F(Playing, AfterAFallAVideoContinuesAtTheCurrentSubLevel) {
    StartAtLevel(TwoZoneLevel);
    ASSERT_TRUE(BotUntil([&] { return Read("subLevel") == 1; }, 300));
    const int deaths = Read("deaths");
    const int kills = Read("kills");
    WalkOffTheEdge();
    EXPECT_EQ(Read("deaths"), deaths + 1);
    ExpectAboveTheThumb({"GameEndWindow/continueBtn", "GameEndWindow/restartBtn"});

    // No ads command comes before this tap, so it relies on a video counting as watched by
    // default.
    Play("tap GameEndWindow/continueBtn\nwait 0.2");
    EXPECT_EQ(State()["run"].Text(), "Running");
    EXPECT_EQ(Read("subLevel"), 1);
    EXPECT_GE(Read("kills"), kills);
    EXPECT_THAT(PlayerPosition(), IsNear(BrakGameCtr::Singleton().birthList[1]->Position(), 0.3f));
    Play("bot 1");
    EXPECT_EQ(Read("level"), TwoZoneLevel + 1);
}

TEST_F(Playing, ASkippedVideoChangesNothingAndAFailedOneRestartsTheLevel) {
    StartAtLevel(TwoZoneLevel);
    Play("wait 2");
    const int crowd = Read("enemies");
    ASSERT_TRUE(BotUntil([&] { return Read("subLevel") == 1; }, 300));
    WalkOffTheEdge();
    Play("ads skip\ntap GameEndWindow/continueBtn\nwait 1");
    EXPECT_TRUE(IsShown("GameEndWindow"));

    Play("ads fail\ntap GameEndWindow/continueBtn\nwait 2");
    EXPECT_FALSE(IsShown("GameEndWindow"));
    EXPECT_EQ(Read("level"), TwoZoneLevel);
    EXPECT_EQ(Read("subLevel"), 0);
    EXPECT_EQ(Read("page"), 0);
    EXPECT_EQ(Read("enemies"), crowd);
}

TEST_F(Playing, ALostGoldLevelLeadsToExactlyTheNext) {
    StartAtLevel(GoldLevel);
    Play("wait 1");
    WalkOffTheEdge();
    ExpectAboveTheThumb({"GameEndWindow/goldNextBtn"});
    // Tapping a button that is not offered throws, which shows that a lost gold level can be
    // neither continued nor restarted.
    EXPECT_THROW(Play("tap GameEndWindow/continueBtn"), PlaytestError);
    EXPECT_THROW(Play("tap GameEndWindow/restartBtn"), PlaytestError);
    // The five seconds leave time for anything other than the button to move the level on. Such a
    // step and the tap together would lead to level 7 instead of 6.
    Play("wait 5\ntap GameEndWindow/goldNextBtn\nwait 2");
    EXPECT_EQ(Read("level"), GoldLevel + 1);
    EXPECT_EQ(Read("page"), 0);
    EXPECT_EQ(Read("wins"), 0);
}

TEST_F(Playing, QuittingAndComingBackKeepsTheLevelTheGoldAndTheWeapon) {
    const Json left = PlayEarlierRun("bot 3");
    // Gold above 0 and a weapon above 1 make sure there is progress to lose. With the starting
    // values, the comparison below would pass even if nothing had been saved.
    EXPECT_GT(left["gold"].Int(), 0);
    EXPECT_GT(left["weapon"].Int(), 1);
    EXPECT_EQ(Read("level"), 4);
    for (const char* key : {"gold", "weapon"}) EXPECT_EQ(Read(key), left[key].Int()) << key;
}

TEST_F(Playing, ALostGoldLevelAWonLevelAndABoughtSkinOutliveKilledPrograms) {
    constexpr int NinjaPrice = 300;
    WriteSave({{EventID::DataCurLevel, GoldLevel}, {EventID::DataCurScore, NinjaPrice}});
    // This program is killed on the fail page before any button is tapped, yet the gold level must
    // already count as over. The second program then starts at level 6 and wins it, so the run
    // read at the end is at 7.
    EXPECT_EQ(PlayEarlierRunAndKill("wait 1\ndown 270 600\nmove 500 600 0.1\nwait 5\nup\nwait 2")["deaths"].Int(), 1);
    const Json left = PlayEarlierRunAndKill(R"(bot 1
        tap MainWindow/main/shopBtn
        tap SkinWindow/skinBtn
        tap SkinWindow/itemList/1
        tap SkinWindow/unlockBtn)");
    EXPECT_EQ(left["skin"].Int(), 2);
    EXPECT_EQ(Read("level"), GoldLevel + 2);
    EXPECT_EQ(Read("skin"), 2);
    EXPECT_EQ(Read("gold"), left["gold"].Int());
}

struct AtAFrameRate : Playing, testing::WithParamInterface<int> {};

/// Walking, falling and the glide after a release all go by time.
TEST_P(AtAFrameRate, AWalkAndAGlideCoverTheSameWayAndALevelCanBeWon) {
    Game().stage.framesPerSecond = GetParam();
    Play("wait 2\ndown 270 700\nmove 270 400 0\nwait 0.5");
    const float from = PlayerPosition().z;
    Play("wait 0.5");
    const float speed = Player::Singleton()->movingSpeed;
    // Half a second at full speed covers half the speed. The player moves in physics steps, so the
    // measured way may be off by one step's walk.
    EXPECT_NEAR(PlayerPosition().z - from, speed / 2, speed * Clock::PhysicsStep + 0.01f);

    // In each 60th of a second the glide loses a 37th of the speed that it started with, and moves half of what is
    // left: 0.15 of that speed in all.
    const Vec3 released = PlayerPosition();
    Play("up\nwait 1");
    // After n steps 1 - n/37 of the speed is left. Over 37 steps these shares add up to 18, half
    // of that is 9, and 9/60 is 0.15. The steps take about 0.62 seconds, so the glide has ended
    // within the second waited.
    EXPECT_NEAR(Distance(PlayerPosition(), released), 0.15f * speed, 0.001f);
    Play("bot 1");
}

INSTANTIATE_TEST_SUITE_P(, AtAFrameRate, testing::Values(15, 30, 60, 144), testing::PrintToStringParamName());

}  // namespace
