/*
 * Loads the game's shipped content and checks that its parts fit together: templates, materials,
 * the start scene, collision layers, enemies, shop goods and data tables. The tests read the
 * tables through the fixture and follow the names in their rows to the files these stand for.
 * Several checks have no expectation of their own and rely on a load or copy that fails by
 * throwing.
 */
#include "content/ContentTest.h"
#include "data/tags/Config.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Layers.h"
#include "framework/ads/EditorAdManager.h"
#include "framework/ads/MediationManager.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/actors/BuffConfig.h"
#include "gameplay/actors/Player.h"
#include "gameplay/enemies/Enemy.h"
#include "gameplay/enemies/EnemyClips.h"
#include "gameplay/enemies/EnemyConfig.h"
#include "gameplay/level/HandleDeadUITrigger.h"

using namespace engine;

namespace {

using CatalogueContentTest = ContentTest;

// Ids must run 1, 2, 3 and so on in row order, without gaps or repeats. The minimum count comes
// first because the loop alone would accept an empty table.
template <class Row>
void ExpectNumberedFromOne(const Container<Row>& table, int atLeast) {
    EXPECT_GE(std::ssize(table.list), atLeast) << Row::Table.name;
    int id = 0;
    for (const Row& row : table.list) EXPECT_EQ(row.m_t_id, ++id) << Row::Table.name;
}

TEST_F(CatalogueContentTest, EveryTemplateAndMaterialLoads) {
    std::vector<std::string> files = Resources::List("Prefab/");
    for (const std::string& file : Resources::List("Audio/"))
        if (file.ends_with(".json")) files.push_back(file);
    for (const std::string& file : files) {
        // Resources are listed with their ending but loaded without it, so "Prefab/a.json" is
        // loaded as "Prefab/a".
        const std::string path = file.substr(0, file.rfind('.'));
        // Catches inside the loop so that one run reports each broken template. The materials
        // further down are loaded outside it, and the first bad one ends the test.
        try {
            const auto source = Assets::Load<Template>(path);
            // A file with parameters may refer to what its includers add, and is tried through them.
            if (!Json::Parse(*Resources::Read(file), file).Find("params")) source->Instantiate().DestroyNow();
        } catch (const ContentError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& file : Resources::List("Mat/")) Assets::Load<Material>(file.substr(0, file.rfind('.')));
    // A sound that cannot be read does not throw but only leaves a message, so the log has to be
    // searched for it.
    EXPECT_EQ(TimesLogged("plays as silence"), 0) << "a sound is missing or cannot be read";
}

TEST_F(CatalogueContentTest, TheStartSceneIsSetForPlayers) {
    Scene::Load(*Assets::Load<Template>("scenes/start"));
    const DebugTool& tuning = *DebugTool::Singleton();
    EXPECT_FALSE(tuning.IsDebug || tuning.UseOldUnlockWeapon);
    EXPECT_THAT((std::array{tuning.Diamond, tuning.weaponId, tuning.skinId, tuning.motionId}),
                testing::ElementsAre(0, 1, 1, 1));
    EXPECT_TRUE(Config::Instance()->UseAd && Scene::Find<MediationManager>() && Scene::Find<EditorAdManager>());
    EXPECT_EQ(Scene::Find<BuffConfig>()->items.size(), 4);

    // Gathers the type names of the scene's components in the order the tree gives them, since
    // "Launch" has to come last and not just be present.
    std::vector<std::string> order;
    for (const Component* component : Scene::Root().GetAllInChildren<Component>())
        order.push_back(ComponentTypes::NameOf(typeid(*component)));
    EXPECT_THAT(order, testing::IsSupersetOf({"CameraCtr", "Player", "Weapon", "ModelCtr"}));
    EXPECT_THAT(order, testing::Not(testing::Contains("FingerCtr")));
    EXPECT_EQ(order.back(), "Launch");

    const Pose root = Scene::Find("BrakRoot")->WorldPose();
    EXPECT_TRUE(root.position == Zero && root.rotation == Unturned && root.scale == One);
    EXPECT_LT(Scene::Find<Player>()->Object().Find("rescueNode")->LocalPosition().z, -1);
    // Fails for a ShakeCamera on an object that has no parent; other components under the rig
    // pass.
    for (const Component* shake : Scene::Find("CameraRig")->GetAllInChildren<Component>())
        EXPECT_FALSE(ComponentTypes::NameOf(typeid(*shake)) == "ShakeCamera" && !shake->Object().Parent());

    // Under the longest level there can be, wherever its zones turn.
    Vec3 reach = Zero;
    // The volume has to lie under any level the zones can form. The loop takes the largest
    // absolute end offset on each axis, as a turn can send a zone either way; then 10 is added on
    // x and z and the result tripled. Ends reaching at most (0, 0, 40) would give (30, 0, 150).
    const Bounds killVolume = Scene::Find<HandleDeadUITrigger>()->Object().Get<Collider>()->WorldBounds();
    for (const std::string& zone : AllZones())
        reach = glm::max(reach, glm::abs(Copy("Level/" + zone).Find("end")->Position()));
    reach = 3.0f * (reach + Vec3{10, 0, 10});
    EXPECT_TRUE(killVolume.low.x < -reach.x && killVolume.high.x > reach.x);
    EXPECT_TRUE(killVolume.low.z < -20 && killVolume.high.z > reach.z);
    EXPECT_LT(killVolume.high.y, -4);
}

TEST_F(CatalogueContentTest, OnlyThePlayerSetsOffSensorsAndNeverItsOwnWeapon) {
    const auto layer = [](std::string_view name) { return Layers::Find(name).value(); };
    // Equality, not overlap: the sensor's layer must meet the player's layer and no other.
    EXPECT_EQ(Layers::MetBy(layer("PlayerSensor")), MaskOf(layer("Player")));
    EXPECT_FALSE(Layers::MetBy(layer("Weapon")) & MaskOf(layer("Player")));
}

TEST_F(CatalogueContentTest, EachKindOfEnemyHasItsClipsAndItsDeathEffect) {
    for (const std::string kind : {"plain", "fast", "sneak", "slime"}) {
        SCOPED_TRACE(kind);
        SceneObject& enemy = Copy("Enemy/" + kind);
        using namespace EnemyClips;
        for (const std::string_view clip : {Stand, Enter, Walk, EnemyClips::Down, Struggle})
            EXPECT_TRUE(enemy.GetInChildren<Animation>()->State(clip)) << clip;
        // The effect's name comes from the enemy's own EnemyConfig, so a misspelled name there
        // fails here and not at the enemy's death.
        EXPECT_TRUE(Exists("Prefab/Effect/" + enemy.Get<EnemyConfig>()->dieEftName + ".json"));
    }
}

TEST_F(CatalogueContentTest, TheShopsGoodsAreNumberedAndHaveTheirPictures) {
    ExpectNumberedFromOne(tables.t_weaponContainer, 6);
    ExpectNumberedFromOne(tables.t_skinContainer, 6);
    ExpectNumberedFromOne(tables.t_motionContainer, 4);
    const auto expectIcons = [](const auto& table) {
        for (const auto& row : table.list) EXPECT_TRUE(Exists("UI/Skin/" + row.m_icon + ".svg")) << row.m_icon;
    };
    expectIcons(tables.t_weaponContainer);
    expectIcons(tables.t_skinContainer);
    expectIcons(tables.t_motionContainer);

    EXPECT_EQ(tables.t_weaponContainer.list.front().m_unlockLevel, 0);
    int previous = -1;
    // std::exchange hands back the previous level while storing this one, so levels must rise
    // strictly. Starting at -1 lets the first be 0: for 0, 3, 5 the comparisons are -1 < 0, 0 < 3
    // and 3 < 5.
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list)
        EXPECT_LT(std::exchange(previous, weapon.m_unlockLevel), weapon.m_unlockLevel) << weapon.m_model;
}

// The wheel spins with a weapon's silhouette in the middle, so it has to be the outline of that weapon's icon.
TEST_F(CatalogueContentTest, TheWheelsSilhouetteOfEachWeaponIsTheOutlineOfItsIcon) {
    constexpr int Side = 64;
    constexpr float MostStrayPixels = 0.03f;  // of the icon's own, for edges that round differently
    // Draws the file at 64 by 64 and marks the pixels that are more than half opaque, so colour
    // plays no part. A missing file gives an empty list, which the size assertions below report by
    // name before the loop indexes both lists.
    const auto coverage = [](const std::string& file) {
        const auto svg = Resources::Read(file);
        const Image image = svg ? Image::FromSvg(*svg, Side, Side) : Image{};
        std::vector<bool> covered;
        for (const Pixel pixel : image.pixels) covered.push_back(pixel.a > 127);
        return covered;
    };
    for (const t_weaponBean& weapon : tables.t_weaponContainer.list) {
        const std::string icon = "UI/Skin/" + weapon.m_icon + ".svg";
        const std::string silhouette = "UI/Fruit/jianying_" + weapon.m_icon + ".svg";
        const std::vector<bool> drawn = coverage(icon), shadow = coverage(silhouette);
        ASSERT_EQ(drawn.size(), Side * Side) << icon;
        ASSERT_EQ(shadow.size(), Side * Side) << silhouette;
        int stray = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) stray += drawn[i] != shadow[i];
        // The allowance grows with the icon: one that covers 2000 pixels may differ from its
        // silhouette in about 60, counting both missing and extra ones.
        EXPECT_LE(stray, MostStrayPixels * std::ranges::count(drawn, true)) << silhouette << " against " << icon;
    }
}

TEST_F(CatalogueContentTest, TheTablesHaveTheRowsThatTheCodeAsksFor) {
    for (int row = 2; row <= 9; ++row) EXPECT_TRUE(tables.t_anythingContainer.GetBean(row)) << row;
    EXPECT_GT(GameData::GetConfig(ConfigID::MaxXifuCount, 0), 0);
    ExpectNumberedFromOne(tables.t_adContainer, 11);

    EXPECT_EQ(tables.t_slotGroupContainer.GetBean(1)->m_iconList.size(), 4);
    ExpectNumberedFromOne(tables.t_slotIconContainer, 4);
    // Pairs a prize's row with the most it may give. The count is stored as text, so an empty list
    // or a word in place of a number throws and fails the test too.
    for (const auto& [prize, most] : {std::pair{1, 1}, {2, 5}, {3, 10}})
        EXPECT_LE(std::stoi(tables.t_slotRewardContainer.GetBean(prize)->m_reward.count.at(0)), most);

    ExpectNumberedFromOne(tables.t_envColorContainer, 4);
    for (const t_envColorBean& theme : tables.t_envColorContainer.list) {
        // The table holds the fog colour without the leading "#" that the parser is given here.
        EXPECT_TRUE(Color::Parse("#" + theme.m_fog)) << theme.m_fog;
        for (const std::string& material : {theme.m_skybox, theme.m_ground, theme.m_groundSide, theme.m_lava})
            EXPECT_TRUE(Exists("Mat/" + material + ".json")) << material;
    }
    // Making the copy is the whole check for the decorations and for the followers below.
    for (const t_adornBean& decoration : tables.t_adornContainer.list) Copy("Adorn/" + decoration.m_name);
    for (const char* follower : {"seed/seed_eft1", "seed/seed_eft2", "seed/seed_eft3"}) Copy(follower);
}

}  // namespace
