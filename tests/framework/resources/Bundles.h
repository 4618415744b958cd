/*
 * Gives bundle tests a fixture that packs asset folders with the external packing program and
 * holds the managers that load them. Construction opens the preferences, initialises the resource
 * layer and then packs the shared folders; a test may pack more files before loading. A common
 * check follows one model from being drawn to the release of everything it used.
 */
#pragma once

#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/IOTools.h"
#include "framework/resources/bundles/PlainAsset.h"
#include "framework/resources/bundles/TemplateAsset.h"
#include "framework/resources/bundles/TextureAsset.h"
#include "support/EngineTest.h"
#include "support/Program.h"

/// The folders beside this file, packed into the update folder.
struct Bundles : EngineTest {
    Bundles() {
        engine::Preferences::Open(folder);
        IOTools::Init();
        ResHelper::Init();
        Pack(TestFile("framework/resources/bundles") + "/*");
    }

    // The argument goes into the command line as it stands, so it may name several folders or end
    // in a pattern, as the constructor's does. A failed assertion returns from this method only;
    // the caller runs on.
    void Pack(const std::string& folders) {
        const auto result = RunCommand(ProgramPath("pack_bundles") + " " + updates + " " + folders, folder);
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    // The path is relative to the bundle's own folder, and only that bundle is packed, for example
    // scenes/Yard.json in s_yard.
    void PackFile(const std::string& bundle, const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(engine::WriteFile(folder + "/" + bundle + "/" + path, bytes));
        Pack(folder + "/" + bundle);
    }

    void ExpectDrawnWithItsTextureAndThenReleased(engine::SceneObject* hero) {
        ASSERT_TRUE(hero);
        AddResource("Prefab/Hero.json", R"({"name": "built-in"})");  // Which the bundle's hides while it is loaded.
        Make(R"({"pos": [0, 0, -3], "components": {"Camera": {"isOutdoors": false}}})");
        const engine::Image frame = engine::Renderer::Capture();
        const engine::Pixel middle = frame.At(frame.width / 2, frame.height / 2);
        EXPECT_TRUE(middle.r > 200 && middle.g < 50 && middle.b > 200);

        // While the instance lives, a sweep must leave the model and both its dependencies loaded.
        // The capitals in the next line check that names are found whatever their case.
        AssetManager::UnloadAllUnusedAsset();
        EXPECT_TRUE(models.IsAssetLoaded("HERO") && textures.IsAssetLoaded("stripes") && meshes.IsAssetLoaded("block"));
        EXPECT_EQ(textures.GetAsset("stripes")->ReferenceCount(), 1);

        // Taken while the hero still exists, and weak so that the test itself does not keep the
        // texture alive.
        const std::weak_ptr<const engine::Texture> texture = hero->Get<engine::MeshRenderer>()->MaterialAt(0).texture;
        ResHelper::DestroySceneObjectNoRef(hero, false);
        RunFrames(1);
        AssetManager::UnloadAllUnusedAsset();
        EXPECT_FALSE(models.IsAssetLoaded("hero") || textures.IsAssetLoaded("stripes") ||
                     meshes.IsAssetLoaded("block"));
        EXPECT_TRUE(texture.expired());
        // With the bundle gone, the same path leads to the built-in prefab again.
        EXPECT_EQ(engine::Assets::Load<engine::Template>("Prefab/Hero")->Instantiate().name, "built-in");
    }

    // Initialised before the constructor's body runs, which already needs it for packing.
    const std::string updates = folder + "/Config/res/";
    AssetManager& models = ModelAssetManager::Singleton();
    AssetManager& textures = TextureAssetManager::Singleton();
    AssetManager& meshes = MeshAssetManager::Singleton();
};
