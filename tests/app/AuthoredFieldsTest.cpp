#include <fmt/core.h>

#include "data/tags/Config.h"
#include "framework/resources/bundles/AssetDependciesInfo.h"
#include "framework/resources/bundles/ShaderList.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/dev/ClickToTest.h"
#include "gameplay/dev/TestPath.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct AuthoredFields : EngineTest {
    /// An object with something for each kind of reference to name: a clip, a nav agent, a floor and an enemy.
    static SceneObject& MakeWith(const std::string& components) {
        return Make(fmt::format(R"({{"name": "thing", "components": {{
        "Animation": {{"clips": {{"walk02": {{"length": 0.5, "wrap": "loop", "figure.rot": [[0, 0, 8], [0, 0, -8]]}}}}}},
        "NavAgent": {{}}, {}}},
      "children": [
        {{"name": "figure"}},
        {{"name": "floor", "components": {{"NavSurface": {{}}, "BoxCollider": {{"size": [4, 0.2, 4]}}}}}},
        {{"name": "foe", "active": false, "components": {{"Enemy": {{}}}}}}]}})",
                                components));
    }
};

TEST_F(AuthoredFields, ScenesMaySetEveryFieldOfTheseComponents) {
    struct Row {
        const char* components;
        void (*check)(SceneObject&);
    };
    const Row rows[] = {
        {R"("DebugTool": {"testRewardId": 2, "mSlotBtnType": 0, "UseOldUnlockWeapon": false, "IsDebug": false,
            "IsCloseGuide": true, "IsUnlockAllWeapon": true, "startLevel": 4, "Diamond": 10, "Money": 2.5,
            "IsTestClick": true, "VersionChecker": false, "golfFlyCount": 3, "weaponId": 1, "skinId": 1, "motionId": 2,
            "maxEnemyCount": 50, "fallDownSpeed": 4, "longPressCount": 1, "interval": 2, "curTime": 1,
            "turnMin": "4", "turnMax": "40", "turnAccelerate": "6", "joyRate": "20"})",
         [](SceneObject& thing) {
             const DebugTool& debug = *thing.Get<DebugTool>();
             EXPECT_EQ(std::tuple(debug.startLevel, debug.Money, debug.VersionChecker, debug.joyRate),
                       std::tuple(4, 2.5f, false, "20"));
         }},
        {R"("Config": {"colorPairs": [{"value": 2, "color": "#ff0000"}], "minScale": [0.5, 0.5, 1],
            "maxScale": [3, 3, 1], "scaleFactor": 0.1, "UseAd": false})",
         [](SceneObject& thing) { EXPECT_EQ(thing.Get<Config>()->maxScale, Vec3(3, 3, 1)); }},
        {R"("BodyMove": {"speed": 4, "isFixedUpdate": true, "powCount": 3, "turnMin": 2, "turnMax": 20,
            "moveState": "walk02", "groundNormal": [0, 1, 0], "isGround": true, "isCrouching": true,
            "isJumping": true, "m_JumpPower": 6})",
         nullptr},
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
    for (const Row& row : rows) {
        SCOPED_TRACE(row.components);
        SceneObject* thing = nullptr;
        ASSERT_NO_THROW(thing = &MakeWith(row.components));
        RunFrames(1);
        if (row.check) row.check(*thing);
        thing->Destroy();
        RunFrames(1);
    }
    EXPECT_EQ(TimesLogged("there is no clip"), 0);

    // The same list still turns away a field it does not have.
    EXPECT_THROW(MakeWith(R"("BodyMove": {"isFixedUpdat": true})"), ContentError);

    AddResource("Data/deps.json", R"({"meshAssets": ["Mesh/rock"], "aniClips": ["Clips/role"]})");
    const auto info = Assets::Load<AssetDependciesInfo>("Data/deps");
    ASSERT_EQ(info->aniClips.size(), 1);
    EXPECT_FALSE(info->aniClips[0]->clips.empty());
}

}  // namespace
