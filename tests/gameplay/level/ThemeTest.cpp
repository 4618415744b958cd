/*
 * Checks how a level gets its look: the theme that sets materials, sky and fog, and the
 * decorations beside platforms and on bridges. Choosing a theme for a level repaints objects that
 * already exist, so the tests hold on to their material lists and look at them again after each
 * change. Some tests use the shipped tables, others replace one with a few rows to reach the cases
 * of a missing row or a bad value.
 */
#include <set>

#include "data/tables/GameDataManager.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/resources/InstanceAssetRefHolder.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "gameplay/level/AdornManager.h"
#include "gameplay/level/RandomEnvColor.h"
#include "support/PhysicsTest.h"
#include "support/Tables.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ThemeTest : public PhysicsTest {
protected:
    ThemeTest() {
        LoadShippedTables();
        ResHelper::Init();
    }

    static Asset<Material> Mat(const std::string& name) { return Assets::Load<Material>("Mat/" + name); }

    // `component` is a piece of JSON placed beside the mesh. The result refers to the renderer's
    // own list, so a later repaint shows in it without asking again.
    static const std::vector<Asset<Material>>& MaterialsOf(const std::string& component) {
        return Make(R"({"components": {"MeshRenderer": {"mesh": [{"box": 1}]}, )" + component + "}}")
            .Get<MeshRenderer>()
            ->materials;
    }
};

TEST_F(ThemeTest, TheLevelChoosesTheThemeAndEverythingRepaints) {
    const Camera& camera = Scene::Create("camera").Add<Camera>();
    const auto& ground = MaterialsOf(R"("ChangeMatMono": {})");
    const auto& rock = MaterialsOf(R"("ChangeMatMono": {"isFlip": true, "isHaveSide": false})");
    const auto& lava = MaterialsOf(R"("LavaChangeMat": {})");
    // Gives the components a frame to start before a theme is chosen.
    RunFrames(1);
    // A theme lasts ten levels, so 10 and 11 lie on either side of a change. The return to level 1
    // shows that an earlier theme can be painted over a later one.
    for (const auto& [level, theme] :
         {std::pair{10, "01"}, {11, "02"}, {20, "02"}, {21, "03"}, {30, "03"}, {1, "01"}}) {
        RandomEnvColor::GenEvnColorBean(level);
        const std::string number = theme;
        EXPECT_EQ(RandomEnvColor::curEnvColorCfg,
                  GameDataManager::Instance().t_envColorContainer.GetBean(std::stoi(number)))
            << "the table's own row";
        EXPECT_THAT(ground, ElementsAre(Mat("dimian_" + number), Mat("cedimian_" + number))) << level;
        // The flipped variant without a side has a single material, and it is the one that the
        // ground uses for its side.
        EXPECT_THAT(rock, ElementsAre(Mat("cedimian_" + number)));
        EXPECT_THAT(lava, ElementsAre(Mat("rongyan_" + number)));
        EXPECT_EQ(Atmosphere::Current().skybox, Mat("sky_" + number));
        EXPECT_EQ(Atmosphere::Current().fogColor, Color::Parse("#" + RandomEnvColor::curEnvColorCfg->m_fog));
        EXPECT_EQ(camera.background, Atmosphere::Current().fogColor);
    }

    // From level 31 on the theme is drawn at random. Sixty draws are meant to be enough to meet
    // every row of the table.
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        RandomEnvColor::GenEvnColorBean(31);
        drawn.insert(RandomEnvColor::curEnvColorCfg->m_t_id);
    }
    EXPECT_EQ(drawn.size(), GameDataManager::Instance().t_envColorContainer.list.size());
}

TEST_F(ThemeTest, ABadFogOrAMissingRowKeepsTheLook) {
    LoadTable("envColor", "t_id,skybox,fog,ground,lava,groundSide\n1,sky_03,pink!,dimian_03,rongyan_03,cedimian_03\n");
    const auto& ground = MaterialsOf(R"("ChangeMatMono": {})");
    RunFrames(1);
    const Color fog = Atmosphere::Current().fogColor;
    RandomEnvColor::GenEvnColorBean(1);
    // Row 1 names the materials of look 03, so the names are taken from the row and not made from
    // its number.
    EXPECT_EQ(ground.at(0), Mat("dimian_03"));

    // Level 11 asks for a second row, which this table lacks. The materials fall back to 01, while
    // sky and fog stay as they were.
    RandomEnvColor::GenEvnColorBean(11);
    EXPECT_THAT(ground, ElementsAre(Mat("dimian_01"), Mat("cedimian_01")));
    EXPECT_EQ(Atmosphere::Current().skybox, Mat("sky_03"));
    EXPECT_EQ(Atmosphere::Current().fogColor, fog);
}

TEST_F(ThemeTest, DecorationsGiveWayToTheNextPlatformOnceALevel) {
    LoadTable("adorn", "t_id,name,x,y\n1,tree,2,6\n");
    AdornManager& adorns = AdornManager::Singleton();
    adorns.Init();
    Object& root = Make(R"({"children": [
        {"pos": [0, 0, 6], "components": {"DataComponent": {"datas": [{"id": 1}]}}},
        {"pos": [4, 0, 10], "active": false, "components": {"DataComponent": {"datas": [{"id": 1}]}}},
        {"pos": [0, 0, 10], "components": {"DataComponent": {"datas": [{"id": 99}]}}},
        {"pos": [0, 0, 10]}]})");
    // One sign for a point, in the order of the children: plus for switched on, minus for off.
    const auto shown = [&] {
        std::string flags;
        for (const Object* point : root.Children()) flags += point->IsActiveSelf() ? '+' : '-';
        return flags;
    };
    Object& platform = Floor(0, 10, 4, 4);
    adorns.HandleAdornByRoot(nullptr);
    adorns.HandleAdornByRoot(&root);
    // The first decoration reaches into the platform and goes. The second is clear of it and is
    // switched on. The other two stay although they are at its middle, one having an unknown id
    // and the other no data.
    EXPECT_EQ(shown(), "-+++");

    // With the platform gone the first decoration would fit, but this root has been dealt with for
    // the level and is not judged again.
    platform.SetActive(false);
    adorns.HandleAdornByRoot(&root);
    EXPECT_EQ(shown(), "-+++");
    adorns.HideAdorns();
    EXPECT_FALSE(root.IsActive());

    platform.SetActive(true);
    adorns.GenAdornByRoot(&root);
    EXPECT_EQ(TimesLogged("isHave:True"), 3);
    const auto* made = Scene::Find<InstanceAssetRefHolder>();
    ASSERT_TRUE(made);
    // Of the points with a known decoration, the one at (4, 0, 10) is clear of the platform, so
    // the model is made there.
    EXPECT_THAT(made->Object().Position(), IsAt(4, 0, 10));
    adorns.ClearAdorns();
    EXPECT_FALSE(made->Object().IsActive());
}

TEST_F(ThemeTest, ABridgeWearsOneDecorationOfItsLevelOrOfSomeTableLevel) {
    LoadTable("level", "t_id,bridgeAdornModel\n1,tree\n2,palm\n");
    BrakGameCtr::Singleton().curLevelId = 2;
    Object& bridge = Make(R"({"components": {"BridgeAdornManager": {}}})");
    // More than one child gives an empty name, so a decoration left over from before makes the
    // check fail.
    const auto worn = [&] {
        return bridge.ChildCount() == 1 ? bridge.Child(0).Get<InstanceAssetRefHolder>()->assetName : "";
    };
    EXPECT_THAT(worn(), testing::EndsWith("palm"));

    // There is no row for level 40, so the bridge borrows from another level, here the tree of
    // level 1. Switching it off and on makes it dress again.
    BrakGameCtr::Singleton().curLevelId = 40;
    bridge.SetActive(false);
    bridge.SetActive(true);
    EXPECT_THAT(worn(), testing::EndsWith("tree"));
}

}  // namespace
