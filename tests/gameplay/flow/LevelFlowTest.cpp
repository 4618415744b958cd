/*
 * Plays whole levels in a small arena and checks how sub levels, bridges, enemies, camera and
 * saves work together. Touching a sub level's marker brings in the next one behind a bridge,
 * defeating the enemies opens that bridge's door, and touching the pass check beyond it moves the
 * game on. The helpers look up the current bridge through the game's sub level index, so what they
 * return changes as the player advances. Levels are started repeatedly within a test, because
 * bridges and enemies are pooled and must not carry anything over. The later tests cover the ends
 * of a level: falling, continuing, restarting, unusual level numbers, and what is written to the
 * preferences.
 */
#include <limits>

#include "data/player/GameData.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/PlayerAddProp.h"
#include "gameplay/camera/CameraCtr.h"
#include "gameplay/enemies/EnemyGenerator.h"
#include "gameplay/flow/Launch.h"
#include "gameplay/flow/LevelConfig.h"
#include "gameplay/flow/LevelPassTrigger.h"
#include "support/ArenaTest.h"
#include "support/Tables.h"

using namespace engine;

namespace {

class LevelFlowTest : public ArenaTest {
protected:
    // A grid count of [3, 1, 1] makes three enemies of one entry, which is where the 3 and 9 in
    // the tests come from. The second zone has none, so its door has nothing to wait for.
    void AddZones() {
        AddZone("three", R"({"name": "plain", "pos": [0, 0, 15], "grid": {"count": [3, 1, 1]}})");
        AddZone("empty", "");
    }

    SceneObject* SubLevel(int index) const { return game.GetLevelObj(game.curLevelId, index); }

    SceneObject& ExitBridge() const {
        // The bridge out of a sub level is filed under the index of the one it leads to. In
        // "three,three" the sub level 0 finds entry 1, while sub level 1 finds nothing at 2 and
        // gets the end bridge.
        const auto next = game.birthList.find(game.curLevelIndex + 1);
        return next == game.birthList.end() ? *game.endBridge : *next->second;
    }
    LevelPassTrigger& PassTrigger() const { return *ExitBridge().Find("gamePassCheck")->Get<LevelPassTrigger>(); }
    bool IsDoorShut() const { return ExitBridge().Find("gate/door")->IsActive(); }
    bool IsGoldShown() const { return ExitBridge().Find("gold")->IsActive(); }
    static int Kills() { return GameData::Singleton().GetValue(EventID::DataOneGameKillMonster, 0); }

    void TouchMarker() const { PutPlayer(Flat(SubLevel(game.curLevelIndex)->Find("streamMarker")->Position())); }
    void TouchPassCheck() const { PutPlayer(Flat(ExitBridge().Find("gamePassCheck")->Position())); }

    // The order matters: the marker brings in what lies ahead, the defeat opens the door, and the
    // pass check then moves on. The second that follows gives the change time to finish.
    void PassSubLevel() const {
        TouchMarker();
        DefeatEnemies();
        TouchPassCheck();
        RunSeconds(1);
    }
};

TEST_F(LevelFlowTest, SubLevelsAreStreamedInClearedAndPassedInTurn) {
    AddZones();
    StartLevel("three,three,three");
    EXPECT_FALSE(SubLevel(1));
    TouchMarker();
    // Kept as a reference, because ExitBridge() answers with another bridge once the index has
    // moved on.
    SceneObject& firstBridge = ExitBridge();
    EXPECT_THAT(firstBridge.Find("start")->Position(), IsAt(0, 0, ZoneLength));
    EXPECT_THAT(SubLevel(1)->Position(), IsNear(firstBridge.Find("end")->Position(), 1e-3f));

    // One enemy dying twice must count once. Were the second call counted, the kills at the end
    // would be 10 and not 9.
    Enemies()[0]->HandleDeadState();
    Enemies()[0]->HandleDeadState();
    EXPECT_TRUE(IsDoorShut() && !IsGoldShown());
    DefeatEnemies();
    EXPECT_TRUE(!IsDoorShut() && IsGoldShown());

    TouchPassCheck();
    RunSeconds(1);
    EXPECT_EQ(game.curLevelIndex, 1);
    EXPECT_TRUE(firstBridge.Find("gate/door")->IsActive()) << "the way back is barred";
    ASSERT_EQ(Enemies().size(), 3);
    EXPECT_TRUE(Enemies()[0]->IsStart() && IsDoorShut());

    PassSubLevel();
    // What lies two steps back is switched off, but the bridge just crossed to get here stays.
    EXPECT_TRUE(!SubLevel(0)->IsActive() && firstBridge.IsActive());
    PassSubLevel();
    EXPECT_EQ(game.state, BattleState::End);
    // The saved level is already the next one, 2, when level 1 ends.
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataCurLevel, 0), 2);
    EXPECT_EQ(Kills(), 9);
    EXPECT_TRUE(IsShown("GameEndWindow"));
}

TEST_F(LevelFlowTest, APooledBridgeIsAsGoodAsNew) {
    AddZones();
    StartLevel("three");
    DefeatEnemies();
    // The Ref keeps hold of the bridge across the rebuild, so that the address compared below
    // proves that the pool gave out the same object.
    const Ref<SceneObject> bridge = ExitBridge();
    const SceneObject& coin = bridge->GetInChildren<PlayerAddProp>()->Object();
    PutPlayer(coin.Position());
    // The coin has to be gone first, or finding it active after the reuse would prove nothing.
    ASSERT_FALSE(coin.IsActiveSelf());

    StartLevel("three");
    ASSERT_EQ(&ExitBridge(), bridge);
    EXPECT_TRUE(IsDoorShut() && !IsGoldShown() && coin.IsActiveSelf());
    StartLevel("empty");
    EXPECT_FALSE(IsDoorShut());
}

// The first level had a bridge between its two sub levels, which the second level does not need.
// If it still listened for deaths, the one below would be counted twice.
TEST_F(LevelFlowTest, AParkedBridgeCountsNoDeaths) {
    AddZones();
    StartLevel("three,three");
    StartLevel("three");
    Enemies()[0]->HandleDeadState();
    EXPECT_EQ(Kills(), 1);
}

TEST_F(LevelFlowTest, AnAmbushSpawnsOnceAndCountsForItsOwnSubLevel) {
    AddZones();
    // The ambush waits switched off until something in its zone switches it on.
    AddZone("trap", "", R"({"name": "ambush", "include": "Prefab/Zone/ambush", "pos": [0, 0, 5], "active": false},
        {"name": "enemyNode", "children": [{"name": "lurkers", "children": [{"name": "plain", "pos": [0, 0, 15]}]}]})");
    StartLevel("three,trap");
    PassSubLevel();
    // Nothing stands in the sub level yet, but the waiting ambush already counts as enemies to
    // defeat, so the door stays shut.
    EXPECT_TRUE(Enemies().empty() && IsDoorShut());

    SubLevel(1)->Find("ambush")->SetActive(true);
    // The player enters the ambush at 5, leaves it at 1 and enters it again. The second entry must
    // not add another enemy.
    for (const float z : {5.0f, 1.0f, 5.0f}) PutPlayer(SubLevel(1)->Position() + Forward * z);
    ASSERT_EQ(Enemies().size(), 1);
    EXPECT_TRUE(Enemies()[0]->IsStart());
    DefeatEnemies();
    EXPECT_FALSE(IsDoorShut());
}

TEST_F(LevelFlowTest, ALateWakingOfAPassedSubLevelLeavesItsReleasedAndReusedEnemiesAlone) {
    AddZones();
    AddZone("one", R"({"name": "plain", "pos": [0, 0, 15]})");
    StartLevel("three,one");
    // The Refs are taken while the enemies are alive, so they can still be looked at after their
    // release.
    const std::vector<Ref<Enemy>> passed = Enemies();
    TouchMarker();
    TouchPassCheck();  // With all three still standing, so that they go back to the pool.
    RunSeconds(1);
    ASSERT_EQ(game.curLevelIndex, 1);
    ASSERT_EQ(Enemies().size(), 1);
    Enemy& reused = *Enemies()[0];
    // The test only means something if the new sub level's enemy came out of the pool, so this is
    // a condition and not a result.
    ASSERT_THAT(passed, testing::Contains(&reused));
    ASSERT_EQ(reused.state, Enemy::EnemyState::move);

    // Index 0 is the sub level already left. The call must neither stop the enemy now working for
    // sub level 1 nor wake those lying in the pool.
    EnemyGenerator::Singleton().HandleEnemeyColliderEnable(0, false);
    EXPECT_EQ(reused.state, Enemy::EnemyState::move);
    for (const Enemy* enemy : passed)
        EXPECT_TRUE(enemy == &reused || !enemy->Object().IsActive()) << "one in the pool was switched on";
}

// The point's name, "plain", selects the template, and the enemy is hung under the point itself.
TEST_F(LevelFlowTest, ThePassTriggerMakesAnEnemyFromTheTemplateThatAPointNames) {
    AddZones();
    BuildLevel("empty");
    SceneObject& point = Make(R"({"name": "plain"})");
    PassTrigger().CreatEnemy(point, 7);
    ASSERT_EQ(Enemies().size(), 1);
    EXPECT_EQ(Enemies()[0]->Object().Parent(), &point);
}

TEST_F(LevelFlowTest, ATriggerWithoutALevelCountsNoDeaths) {
    AddZones();
    StartLevel("three");
    // Without its level the trigger ignores deaths: it still reports three remaining and keeps the
    // gold hidden, although the enemies are down.
    PassTrigger().SetLevel(nullptr, 0);
    DefeatEnemies();
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(PassTrigger().RemainEnemyCount(), 3);
    EXPECT_FALSE(IsGoldShown());
}

TEST_F(LevelFlowTest, AFallenPlayerPassesNothingAndContinuesOnTheBridgeBehind) {
    AddZones();
    StartLevel("three,three");
    PassSubLevel();
    // Beside the platforms and below their surface, which ends the run as a fall.
    PutPlayer({20, -0.6f, 30});
    ASSERT_EQ(game.state, BattleState::End);
    // This is the last sub level, so a pass would finish the level and raise its number to 2. A
    // run that has ended must ignore the touch.
    PutPlayer(ExitBridge().Find("gamePassCheck")->Position() + Vec3{2.5f, -1.6f, 0});
    EXPECT_EQ(game.curLevelId, 1);

    RunSeconds(1.5);
    game.Continue();
    // Entry 1 is the bridge between the two sub levels, the last one crossed before the fall.
    EXPECT_THAT(ThePlayer().Object().Position(), IsNear(game.birthList[1]->Position(), 0.02f));
    EXPECT_EQ(ThePlayer().unDeadCD, 2);
    EXPECT_TRUE(game.IsRunning());

    // Without a bridge, it is ground near what the camera frames.
    game.birthList.clear();
    CameraCtr::Singleton()->ResetOriginPos({5.5f, 0, 10});
    EXPECT_THAT(game.GetConfigContinuePos(), IsAt(4, 0, 10, 3.2f));
    EXPECT_TRUE(BrakGameCtr::checkPos(game.GetConfigContinuePos()));
}

TEST_F(LevelFlowTest, RebuildingLeavesNothingBehindEvenWhileEnemiesAreSpawning) {
    AddZones();
    // Plays a level for some frames, throws it away for another, and counts the objects once the
    // next sub level has been brought in. The same moment is measured on every call, so the counts
    // can be compared.
    const auto playAWhile = [&](int frames) {
        BuildLevel("three,three");
        RunFrames(frames);
        StartLevel("three,three");
        TouchMarker();
        return Scene::ObjectCount();
    };
    // The first round fills the pools and sets the mark. The later ones break off after 0, 1, 2 or
    // 10 frames, and an enemy left behind by a spawn cut short would raise the count.
    const int objects = playAWhile(30);
    for (const int frames : {0, 1, 2, 10}) {
        EXPECT_EQ(playAWhile(frames), objects) << frames;
        EXPECT_EQ(Enemies().size(), 3) << frames;
    }
}

/// In play nothing is saved, and the frame after a continue is in play again; so these two saves alone keep what was
/// gained before them, and they hand it over before any further frame.
TEST_F(LevelFlowTest, TheEndOfALevelAndAContinueHandOverWhatWasGainedAtOnce) {
    AddZones();
    StartLevel("three");
    GameData& data = GameData::Singleton();
    // The score is read at the time of the call, so the second check looks for the sum of both
    // gains and cannot be satisfied by the text stored at the continue.
    const auto isHandedOver = [&] {
        const std::string gold = fmt::format("1003,{}|", data.GetValue(EventID::DataCurScore, 0));
        return Preferences::GetString("999999_allcfg_raw").find(gold) != std::string::npos;
    };

    PutPlayer({20, -0.6f, 30});
    ASSERT_EQ(game.state, BattleState::End);
    RunSeconds(1.5);
    data.AddGold(5);
    game.Continue();
    EXPECT_TRUE(isHandedOver()) << "at the continue";

    data.AddGold(6);
    // The event is sent directly instead of playing to the end, so no frame runs between the gain
    // and the check.
    EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, 0);
    EXPECT_TRUE(isHandedOver()) << "at the level's end";
}

TEST_F(LevelFlowTest, ARestartEmptiesTheEnergyAndTheNextLevelKeepsIt) {
    AddZones();
    StartLevel("three");
    PassSubLevel();
    game.NextStart();
    // There must be some energy here, or the zero after the restart would say nothing.
    EXPECT_GT(GameData::Singleton().energy, 0);
    game.Restart();
    EXPECT_EQ(GameData::Singleton().energy, 0);
}

TEST_F(LevelFlowTest, AnyLevelNumberCanBePlayed) {
    // A negative number is brought up to 1, but 0 is kept. It counts as a gold level, being a
    // multiple of five like 10 and 15.
    StartAtLevel(-3);
    EXPECT_EQ(PlayEarlierRun("")["level"].Int(), 1);
    StartAtLevel(0);
    EXPECT_EQ(State()["level"].Int(), 0);
    EXPECT_TRUE(game.IsGoldLevel() && SubLevel(0));
    // The fallback is 1, so reading 0 shows that the value was really stored.
    EXPECT_EQ(GameData::Singleton().GetValue(EventID::DataCurLevel, 1), 0);

    AddZones();
    // The largest int has no successor: adding one on passing the level would overflow, so the
    // number has to stay where it is.
    const int last = std::numeric_limits<int>::max();
    game.curLevelId = last;
    StartLevel("three,three");
    PassSubLevel();
    PassSubLevel();
    EXPECT_EQ(game.state, BattleState::End);
    EXPECT_EQ(game.curLevelId, last);
}

TEST_F(LevelFlowTest, AfterAPassedLevelTheCameraFliesInAndOtherwiseItIsPlacedAtOnce) {
    AddZones();
    const CameraCtr& camera = *CameraCtr::Singleton();
    // Zero when the camera stands at its offset from the player, so it measures how much of the
    // flight is left.
    const auto distanceFromItsPlace = [&] {
        return Distance(camera.Object().Position(), ThePlayer().Object().Position() + camera.offset);
    };
    // Placed at once means that no way is left and touches are accepted straight away. Following
    // starts a little later, so it is checked before and after a short run.
    const auto expectPlacedAtOnce = [&](const char* after) {
        EXPECT_LT(distanceFromItsPlace(), 1e-3f) << after;
        EXPECT_TRUE(State()["touchable"].Bool()) << after;
        EXPECT_FALSE(camera.isFollow) << after;
        RunSeconds(0.1);
        EXPECT_TRUE(camera.isFollow) << after;
    };
    expectPlacedAtOnce("the start-up");
    StartLevel("three");
    game.GameOver();
    Play("wait 1.5\ntap GameEndWindow/restartBtn");
    expectPlacedAtOnce("a restart");

    game.FirstStart();
    RunSeconds(1.2);
    PassSubLevel();
    Play("tap GameEndWindow/nextBtn");
    // Directly after the tap the camera is still more than 3 units off and input is refused. Both
    // are settled a second later.
    EXPECT_GT(distanceFromItsPlace(), 3);
    EXPECT_FALSE(State()["touchable"].Bool() || camera.isFollow) << "it flies in";
    RunSeconds(1);
    EXPECT_LT(distanceFromItsPlace(), 0.01f);
    EXPECT_TRUE(State()["touchable"].Bool() && camera.isFollow);
}

TEST_F(LevelFlowTest, TheModelUnderTheLevelStaysForTheSameNameAndIsReplacedForAnother) {
    AddZones();
    // Levels 1 and 2 name the same model and level 3 names none, which brings up "yanjiang"
    // instead.
    LoadTable("level", "t_id,type,small1,groundModel\n1,1,three,shui\n2,1,three,shui\n3,1,three,");
    LevelConfig::Singleton().InitConfig();
    game.GameStart(1, 0);
    const Ref<SceneObject> water = Scene::Find("shui");
    ASSERT_TRUE(water);
    water->SetPosition(water->Position() + Up);  // One made anew would be back at its place.

    game.GameStart(2, 0);
    EXPECT_EQ(Scene::Find("shui"), water);
    // The raised height survives the change of level, so the object was neither replaced nor put
    // back.
    EXPECT_THAT(water->Position(), IsAt(0, -4, 0));
    game.GameStart(3, 0);
    EXPECT_FALSE(water->IsActive());
    EXPECT_TRUE(Scene::Find("yanjiang"));
}

// With no enemies to wait for, the door is open from the start, and a touch of the pass check
// leads to level 2.
TEST_F(LevelFlowTest, AMissingZoneIsReportedAndTheLevelCanStillBeLeft) {
    StartLevel("nowhere");
    EXPECT_EQ(TimesLogged("Prefab/level/nowhere"), 1);
    EXPECT_FALSE(IsDoorShut());
    TouchPassCheck();
    EXPECT_EQ(game.curLevelId, 2);
}

TEST_F(LevelFlowTest, TheLauncherPassesFocusChangesOnAndALossOfFocusOrAQuitSaves) {
    Game();
    // Static, because the callback is a plain function pointer and a lambda that captures cannot
    // become one.
    static int calls = 0;
    const auto count = +[](bool) { ++calls; };
    Launch& launch = *Launch::Singleton();
    launch.RegisterApplicationFocusAct(count);
    // Registering twice means two calls for a change. Taking one away leaves the other, so the
    // count goes from 2 to 3 and not to 4.
    launch.RegisterApplicationFocusAct(count);
    const auto isSaved = [&](int gold) {
        // The file on disk is examined, so pending writes have to be finished first.
        Preferences::Flush();
        return ReadFile(folder + "/preferences.json").value().find(std::to_string(gold)) != std::string::npos;
    };

    GameData::Singleton().AddGold(54321);
    Play("focus 0");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(isSaved(54321));

    launch.UnRegisterApplicationFocusAct(count);
    GameData::Singleton().AddGold(1);
    Play("focus 1");
    EXPECT_EQ(calls, 3);
    // Gaining focus does not save, so the one piece of gold added since is still missing from the
    // file until the quit.
    EXPECT_FALSE(isSaved(54322));
    EXPECT_EQ(TimesLogged("app focus:True"), 1);

    Engine::Quit();
    EXPECT_TRUE(isSaved(54322));
}

}  // namespace
