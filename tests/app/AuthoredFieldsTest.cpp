/*
 * Feeds components' fields through scene JSON and checks what arrives in the C++ objects. The
 * fixture wraps a fragment of component JSON in one standard object whose children give the
 * references something to name. Two table-driven tests share it: the first writes the fields and
 * reads some back, the second leaves them out and compares the defaults. Both look at the values
 * straight after the object is made, since a frame lets components start and change them. Both
 * then destroy the object and run a frame before the next row builds its own.
 */
#include <fmt/core.h>

#include <functional>
#include <tuple>

#include "data/tags/Config.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/resources/bundles/AssetDependciesInfo.h"
#include "framework/resources/bundles/ShaderList.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/dev/ClickToTest.h"
#include "gameplay/dev/TestAnim.h"
#include "gameplay/dev/TestEnergy.h"
#include "gameplay/dev/TestPath.h"
#include "gameplay/dev/TestPlayer.h"
#include "gameplay/dev/TestRay.h"
#include "gameplay/input/Joystick.h"
#include "screens/slot/SlotModelButton.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct AuthoredFields : EngineTest {
    /// An object with something for each kind of reference to name: a clip and its states, a nav agent, a floor, an
    /// enemy, a body with a renderer, a figure's renderer and a joystick.
    static SceneObject& MakeWith(const std::string& components) {
        // This is a format string, so doubled braces stand for literal ones and the lone pair
        // takes the caller's text. That text follows a comma inside the "components" object, so it
        // must hold at least one member, such as "Level": {}, and bring no enclosing braces or
        // trailing comma. Braces within the argument itself need no doubling, because fmt parses
        // only the format string.
        return Make(fmt::format(R"({{"name": "thing", "pos": [1, 2, 3], "components": {{
        "Animation": {{"clips": {{"walk02": {{"length": 0.5, "wrap": "loop", "figure.rot": [[0, 0, 8], [0, 0, -8]]}}}}}},
        "Animator": {{"states": {{"walk": {{"clip": "walk02"}}}}}}, "NavAgent": {{}}, {}}},
      "children": [
        {{"name": "figure"}},
        {{"name": "floor", "components": {{"NavSurface": {{}}, "BoxCollider": {{"size": [4, 0.2, 4]}}}}}},
        {{"name": "foe", "active": false, "components": {{"Enemy": {{}}}}}},
        {{"name": "body", "components": {{"RigidBody": {{"isKinematic": true}}, "MeshRenderer": {{}}}}}},
        {{"name": "dressed", "components": {{"SkinnedMeshRenderer": {{"root": "."}}}}}},
        {{"name": "stick", "components": {{"Joystick": {{}}}}}}]}})",
                                components));
    }

    // Members without enclosing braces, so that a row can put them inside "BodyMove" alone or
    // after further members, as "TestPlayer" does with "joy". In a reference, "." names the object
    // that holds the component and "body" names the child made by MakeWith.
    static constexpr const char* BodyMoveFields = R"("speed": 4, "isFixedUpdate": true, "powCount": 3, "turnMin": 2,
        "turnMax": 20, "anim": ".", "animator": ".", "body": "body", "moveState": "walk02", "groundNormal": [0, 1, 0],
        "isGround": true, "isCrouching": true, "isJumping": true, "m_JumpPower": 6)";

    // Takes the base type so that a TestPlayer can be passed as well as a plain BodyMove. Pointers
    // are compared, so a reference to an equal component on another object would fail. The
    // moveState field is only set by the JSON and is not compared here.
    static void ExpectTheReferencesOfABodyMove(SceneObject& thing, const BodyMove& move) {
        EXPECT_EQ(std::tuple(move.anim.Get(), move.animator.Get(), move.body.Get()),
                  std::tuple(thing.Get<Animation>(), thing.Get<Animator>(), thing.Find("body")->Get<RigidBody>()));
    }
};

// A row passes when its JSON loads without an exception, its check holds and the component lives
// through a frame. Most checks sample a few fields, so for the others the proof is only that the
// loader accepts their names and values.
TEST_F(AuthoredFields, ScenesMaySetEveryFieldOfTheseComponents) {
    struct Row {
        std::string components;
        // A plain function pointer is enough because none of these lambdas captures anything. Null
        // means that loading and running a frame is the whole test, as for "Level".
        void (*check)(SceneObject&);
    };
    const Row rows[] = {
        {R"("DebugTool": {"testRewardId": 2, "mSlotBtnType": 0, "UseOldUnlockWeapon": false, "IsDebug": false,
            "IsCloseGuide": true, "IsUnlockAllWeapon": true, "startLevel": 4, "Diamond": 10, "Money": 2.5,
            "IsTestClick": true, "VersionChecker": false, "golfFlyCount": 3, "weaponId": 1, "skinId": 1, "motionId": 2,
            "maxEnemyCount": 50, "fallDownSpeed": 4, "longPressCount": 1, "interval": 2, "curTime": 1,
            "turnMin": "4", "turnMax": "40", "turnAccelerate": "6", "joyRate": "20"})",
         [](SceneObject& thing) {
             // The turn and joystick settings are quoted text in this component, while BodyMove
             // takes turnMin and turnMax as numbers; the comparison with "20" relies on that.
             const DebugTool& debug = *thing.Get<DebugTool>();
             EXPECT_EQ(std::tuple(debug.startLevel, debug.Money, debug.VersionChecker, debug.joyRate),
                       std::tuple(4, 2.5f, false, "20"));
         }},
        {R"("Config": {"colorPairs": [{"value": 2, "color": "#ff0000"}], "minScale": [0.5, 0.5, 1],
            "maxScale": [3, 3, 1], "scaleFactor": 0.1, "UseAd": false})",
         [](SceneObject& thing) { EXPECT_EQ(thing.Get<Config>()->maxScale, Vec3(3, 3, 1)); }},
        {R"("BodyMove": {)" + std::string(BodyMoveFields) + "}",
         [](SceneObject& thing) {
             // Reads the object before its first frame, so these pointers come from the JSON and
             // not from a lookup made at start.
             ExpectTheReferencesOfABodyMove(thing, *thing.Get<BodyMove>());
             EXPECT_EQ(thing.Get<BodyMove>()->m_JumpPower, 6);
         }},
        {R"("TestPlayer": {"joy": "stick", )" + std::string(BodyMoveFields) + "}",
         [](SceneObject& thing) {
             // The same field text as in the BodyMove row, now read through the derived component:
             // this shows that inherited fields can be set under the name "TestPlayer" too.
             ExpectTheReferencesOfABodyMove(thing, *thing.Get<TestPlayer>());
             EXPECT_EQ(thing.Get<TestPlayer>()->joy.Get(), thing.Find("stick")->Get<Joystick>());
             EXPECT_EQ(thing.Get<TestPlayer>()->speed, 4);
         }},
        {R"("TestAnim": {"time": 0.5, "ani": "."})",
         [](SceneObject& thing) {
             EXPECT_EQ(thing.Get<TestAnim>()->ani.Get(), thing.Get<Animation>());
             EXPECT_EQ(thing.Get<TestAnim>()->time, 0.5f);
         }},
        {R"("TestEnergy": {"render": "body"})",
         [](SceneObject& thing) {
             // The render reference can hold either kind of renderer. The child "body" has a
             // MeshRenderer, so Mesh() must give it; the next row names "dressed", which has a
             // SkinnedMeshRenderer, and asks Skinned() instead.
             EXPECT_EQ(thing.Get<TestEnergy>()->render.Mesh(), thing.Find("body")->Get<MeshRenderer>());
         }},
        {R"("TestEnergy": {"render": "dressed"})",
         [](SceneObject& thing) {
             EXPECT_EQ(thing.Get<TestEnergy>()->render.Skinned(), thing.Find("dressed")->Get<SkinnedMeshRenderer>());
         }},
        {R"("TestRay": {"speed": 30, "body": "body", "pos": [4, 0, 4], "time": 0.5})",
         [](SceneObject& thing) {
             const TestRay& ray = *thing.Get<TestRay>();
             EXPECT_EQ(std::tuple(ray.speed, ray.body.Get(), ray.pos),
                       std::tuple(30.f, thing.Find("body")->Get<RigidBody>(), Vec3(4, 0, 4)));
         }},
        {R"("SlotModelButton": {"onLocalPos": [0, 1, 0], "offLocalPos": [0, 2, 0], "freeSpinCountTexs": ["UI/Art/star"],
            "onColor": "#f00", "offColor": "#0f0", "render": "body"})",
         [](SceneObject& thing) { EXPECT_EQ(thing.Get<SlotModelButton>()->freeSpinCountTexs.size(), 1); }},
        {R"("TestPath": {"enemy": "foe", "agent": ".", "time": 2})",
         [](SceneObject& thing) { EXPECT_FALSE(thing.Get<TestPath>()->IsMoving()); }},
        {R"("ClickToTest": {"enemy": "foe", "surface": "floor", "ts": "figure", "moveTs": "figure",
            "m_HitInfo": {"collider": "floor", "point": [0, 0.1, 0], "distance": 3}, "isTest": true, "time": 1,
            "angle": 10, "count": 2, "dis": 0.2, "movetime": 0.3})",
         [](SceneObject& thing) { EXPECT_EQ(thing.Get<ClickToTest>()->count, 2); }},
        {R"("ShaderList": {"Shaders": ["opaque", "alpha", "shade"]})",
         [](SceneObject& thing) { EXPECT_EQ(thing.Get<ShaderList>()->Shaders.size(), 3); }},
        {R"("Level": {})", nullptr},
    };
    // The rows share one scene and one log, so each object has to be gone before the next is made,
    // and the clip message is counted once for them all after the loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.components);
        // Stays null when MakeWith throws. EXPECT_NO_THROW then records the failure without
        // leaving the test, and the null check moves on to the next row, so one bad component does
        // not hide the others.
        SceneObject* thing = nullptr;
        EXPECT_NO_THROW(thing = &MakeWith(row.components));
        if (!thing) continue;
        // Before it starts, which finds some of them anew.
        if (row.check) row.check(*thing);
        // Lets the components start and update once with the authored values, which catches a
        // field that loads but cannot be used.
        RunFrames(1);
        // The frame that follows gives the destruction time to finish, so that objects with the
        // same names do not pile up from row to row.
        thing->Destroy();
        RunFrames(1);
    }
    // The rows name the clip "walk02" both in the Animator's state and in moveState. A name that
    // did not resolve would show only in the log, which the checks above do not read.
    EXPECT_EQ(TimesLogged("there is no clip"), 0);

    // The same list still turns away a field it does not have.
    EXPECT_THROW(MakeWith(R"("BodyMove": {"isFixedUpdat": true})"), ContentError);

    // This type is loaded as a resource of its own and not as a component in a scene. The file is
    // added with its .json ending but loaded without it.
    AddResource("Data/deps.json", R"({"meshAssets": ["Mesh/rock"], "aniClips": ["Clips/role"]})");
    const auto info = Assets::Load<AssetDependciesInfo>("Data/deps");
    // An assertion and not an expectation, because the next line indexes the first element and
    // must not run on an empty list.
    ASSERT_EQ(info->aniClips.size(), 1);
    EXPECT_FALSE(info->aniClips[0]->clips.empty());
}

/// The values that a component has before it starts, when its scene sets none of its fields. A reference reads as
/// whether it is set.
TEST_F(AuthoredFields, AComponentThatTheSceneSetsNothingOfHasItsOwnDefaults) {
    // Flattens a BodyMove into one comparable value, with each reference reduced to set or not
    // set. TestPlayer goes through it too, so both components are held to the same defaults.
    const auto bodyMove = [](const BodyMove& move) {
        return std::tuple(move.speed, move.isFixedUpdate, move.powCount, move.turnMin, move.turnMax, bool(move.anim),
                          bool(move.animator), bool(move.body), bool(move.moveState), move.groundNormal, move.isGround,
                          move.isCrouching, move.isJumping, move.m_JumpPower);
    };
    // The order must follow the tuple built by bodyMove, since values are matched by position: the
    // first 10 is speed and the last is m_JumpPower. A field added to one has to be added at the
    // same place in the other.
    const auto bodyMoveDefaults =
        std::tuple(10.f, false, 7, 5.f, 50.f, false, false, false, false, Vec3(0), false, false, false, 10.f);
    // The check is a std::function here because the first two rows capture bodyMove and
    // bodyMoveDefaults by reference, which a plain function pointer cannot do. Every row has a
    // check, so the loop calls it without testing for null.
    struct Row {
        const char* components;
        std::function<void(SceneObject&)> check;
    };
    const Row rows[] = {
        {R"("BodyMove": {})",
         [&](SceneObject& thing) { EXPECT_EQ(bodyMove(*thing.Get<BodyMove>()), bodyMoveDefaults); }},
        {R"("TestPlayer": {})",
         [&](SceneObject& thing) {
             const TestPlayer& player = *thing.Get<TestPlayer>();
             EXPECT_EQ(bodyMove(player), bodyMoveDefaults);
             EXPECT_FALSE(player.joy);
         }},
        {R"("TestAnim": {})",
         [](SceneObject& thing) {
             const TestAnim& anim = *thing.Get<TestAnim>();
             EXPECT_EQ(std::tuple(anim.time, bool(anim.ani)), std::tuple(0.3f, false));
         }},
        {R"("TestEnergy": {})", [](SceneObject& thing) { EXPECT_FALSE(thing.Get<TestEnergy>()->render); }},
        {R"("TestRay": {})",
         [](SceneObject& thing) {
             const TestRay& ray = *thing.Get<TestRay>();
             EXPECT_EQ(std::tuple(ray.speed, bool(ray.body), ray.pos, ray.time), std::tuple(50.f, false, Vec3(0), 0.f));
         }},
        {R"("TestPath": {})",
         [](SceneObject& thing) {
             const TestPath& path = *thing.Get<TestPath>();
             EXPECT_EQ(std::tuple(bool(path.enemy), bool(path.agent), path.time), std::tuple(false, false, 1.f));
         }},
        {R"("ClickToTest": {})",
         [](SceneObject& thing) {
             const ClickToTest& click = *thing.Get<ClickToTest>();
             const ClickToTest::StoredHit& hit = click.m_HitInfo;
             // The stored hit is compared member by member, its collider as set or not set. The
             // fields are split over two tuples, references and hit first, plain settings after.
             EXPECT_EQ(std::tuple(bool(click.enemy), bool(click.surface), bool(hit.collider), hit.point, hit.distance,
                                  bool(click.ts), bool(click.moveTs)),
                       std::tuple(false, false, false, Vec3(0), 0.f, false, false));
             EXPECT_EQ(std::tuple(click.isTest, click.time, click.angle, click.count, click.dis, click.movetime),
                       std::tuple(false, 0.3f, 5.f, 1, 0.15f, 0.15f));
         }},
        // Made when it is created: from where it stands, and from the colour of its renderer.
        {R"("MeshRenderer": {}, "SlotModelButton": {})",
         [](SceneObject& thing) {
             // With no fields set, the button takes its values from the object. MakeWith puts that
             // at (1, 2, 3), which becomes the off position, and the on position lies 0.1 lower,
             // at y = 1.9. The on colour is the material's own colour times 1.3. The row adds a
             // MeshRenderer itself because the standard object has none at its top level.
             const SlotModelButton& button = *thing.Get<SlotModelButton>();
             EXPECT_EQ(button.offLocalPos, Vec3(1, 2, 3));
             EXPECT_THAT(button.onLocalPos, IsAt(1, 1.9f, 3));
             EXPECT_TRUE(button.freeSpinCountTexs.empty());
             const Color own = thing.Get<MeshRenderer>()->MaterialAt(0).color;
             EXPECT_EQ(std::tuple(button.offColor, button.onColor), std::tuple(own, own * 1.3f));
             EXPECT_EQ(button.render.Mesh(), thing.Get<MeshRenderer>());
         }},
        {R"("DebugTool": {})",
         [](SceneObject& thing) {
             const DebugTool& debug = *thing.Get<DebugTool>();
             EXPECT_EQ(std::tuple(debug.testRewardId, debug.UseOldUnlockWeapon, debug.IsDebug, debug.IsCloseGuide,
                                  debug.IsUnlockAllWeapon, debug.startLevel, debug.Diamond, debug.Money),
                       std::tuple(-1, true, true, false, false, 1, 900000, 1.5f));
             EXPECT_EQ(std::tuple(debug.IsTestClick, debug.VersionChecker, debug.golfFlyCount, debug.weaponId,
                                  debug.skinId, debug.motionId, debug.maxEnemyCount, debug.fallDownSpeed),
                       std::tuple(false, true, 10, 2, 2, 1, 200, 5.f));
             EXPECT_EQ(std::tuple(debug.turnMin, debug.turnMax, debug.turnAccelerate, debug.joyRate),
                       std::tuple("5", "50", "7", "30"));
         }},
        {R"("Config": {})",
         [](SceneObject& thing) {
             const Config& config = *thing.Get<Config>();
             // Floats inside a tuple are compared exactly, so the default scaleFactor has to be
             // the same float as 0.083333f; a twelfth worked out at run time would differ.
             EXPECT_EQ(std::tuple(config.colorPairs.empty(), config.minScale, config.maxScale, config.scaleFactor,
                                  config.UseAd),
                       std::tuple(true, Vec3(1, 1, 1), Vec3(2.5f, 2.5f, 1), 0.083333f, true));
         }},
        {R"("ShaderList": {})", [](SceneObject& thing) { EXPECT_TRUE(thing.Get<ShaderList>()->Shaders.empty()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.components);
        // Nothing catches an exception here, so a component that fails to load from an empty
        // object ends the whole test, unlike in the test above.
        SceneObject& thing = MakeWith(row.components);
        // No frame runs before the check, because starting a component may fill in references that
        // should still read as unset.
        row.check(thing);
        thing.Destroy();
        RunFrames(1);
    }
}

}  // namespace
