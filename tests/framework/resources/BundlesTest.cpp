/*
 * Loads models, meshes, textures, effects, sounds and scenes from packed bundles and checks who is
 * called back, what stays referenced and what is left after an unload or a failure. A test writes
 * bundles with PackFile or WriteFile, then asks for them through ResHelper or the manager of their
 * kind. An async load moves on while frames run, so the place of RunSeconds, RunFrames or RunUntil
 * decides what is still in flight at the next step. Reference counts serve as evidence: a load
 * that ran twice, or a holder that did not let go, shows as a wrong number.
 */
#include <filesystem>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "framework/resources/Bundles.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/AudioAssetManager.h"
#include "framework/resources/bundles/IOTools.h"
#include "framework/resources/bundles/PlainAsset.h"
#include "framework/resources/bundles/SceneAssetManager.h"
#include "framework/resources/bundles/TemplateAsset.h"
#include "framework/resources/bundles/TextureAsset.h"

using namespace engine;
using testing::AllOf, testing::Contains, testing::Each, testing::FloatNear, testing::Gt, testing::Lt,
    testing::Pointwise;
namespace fs = std::filesystem;

namespace {

TEST_F(Bundles, AModelLoadsAtOnceWithItsDependencies) {
    ExpectDrawnWithItsTextureAndThenReleased(ResHelper::InstantiateModel("Hero"));
}

TEST_F(Bundles, AModelLoadsOverFramesWithItsDependencies) {
    Ref<SceneObject> hero;
    ResHelper::AsyncInstantiateModel("hero", {}, {this, [&](SceneObject* made) { hero = made; }});
    EXPECT_FALSE(hero);
    // The load is still in flight here and nobody holds its assets yet, so a sweep that went by
    // reference counts alone would take them away from under it.
    AssetManager::UnloadAllUnusedAsset();
    RunSeconds(1);
    ExpectDrawnWithItsTextureAndThenReleased(hero);
}

TEST_F(Bundles, ABlockingLoadTakesOverAndEveryWaitingCallbackRunsOnce) {
    std::string calls;
    // `what` is captured by value because it is a parameter of `note` and is gone by the time the
    // callback runs; `calls` outlives the loads and can be captured by reference.
    const auto note = [&](char what) {
        return BundleAsset::Callback(this, [&, what](BundleAsset&) { calls += what; });
    };
    models.AsyncLoad("hero", note('a'));
    models.AsyncLoad("Hero", note('b'));
    // Finishes the load that the two async requests began. No frame runs before the check, so both
    // callbacks must have run inside this call, in the order of asking.
    models.Load("hero");
    EXPECT_EQ(calls, "ab");
    // The model holds its texture once. If the task that was taken over had also taken its
    // reference, this would be 2.
    EXPECT_EQ(textures.GetAsset("stripes")->ReferenceCount(), 1);

    models.AsyncLoad("hero", note('c'));
    // Takes the texture out from under the loaded model and asks for it again, to see that it can
    // come back by itself; `calls` then grows from "ab" to "abcd".
    textures.Unload("stripes");
    textures.AsyncLoad("stripes", note('d'));
    RunSeconds(1);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(Bundles, ABlockingLoadThatTakesOverEndsTheTaskSoThatNothingOfItComesLater) {
    // The twin holds the same bytes as the block under another name, so the two loads have the
    // same work to do.
    const std::string block = ReadFile(TestFile("framework/resources/bundles/ms_block/Mesh/block.json")).value();
    PackFile("ms_twin", "Mesh/twin.json", block);
    int calls = 0;
    BundleAsset* asset = meshes.AsyncLoad("block", BundleAsset::Callback(this, [&](BundleAsset&) { ++calls; }));
    // Loads over the very frames that the block's task would: once it is in, that task would have ended too.
    meshes.AsyncLoad("twin", BundleAsset::Callback());
    meshes.Load("block");
    // Sets the count to 1 by hand once the blocking load is done. A leftover task that finished
    // later would start the count afresh, and the 1 would be lost.
    asset->AddRef();
    ASSERT_TRUE(RunUntil([&] { return meshes.IsAssetLoaded("twin"); }, 1));

    EXPECT_EQ(asset->ReferenceCount(), 1);
    EXPECT_EQ(calls, 1);
    meshes.Unload("block");
    EXPECT_FALSE(Resources::Read("Mesh/block.json"));  // No second copy of the bundle stays mounted.
}

TEST_F(Bundles, AnAsyncLoadOfALoadedModelCallsBackAtOnceWithTheTemplateItHolds) {
    const Asset<Template> held = ResHelper::LoadModel("hero");
    ASSERT_TRUE(held);
    Asset<Template> given;
    // The main asset arrives as a std::any, and any_cast throws unless the type named is exactly
    // the one stored, here Asset<Template>. No frame runs before the check, so the callback must
    // come within this call.
    models.AsyncLoad("Hero", BundleAsset::MainAssetCallback(
                                 this, [&](const std::any& main) { given = std::any_cast<Asset<Template>>(main); }));
    ASSERT_EQ(given.get(), held.get());
    EXPECT_EQ(given->Instantiate().name, "hero");
}

TEST_F(Bundles, LoadsAskedForBeforeTheBundleIsInShareOneLoadAndCallBackInTurn) {
    std::string calls;
    // Each callback takes a reference of its own, so after two callbacks on one shared load the
    // count is 2.
    const auto hold = [&](char what) {
        return BundleAsset::Callback(this, [&, what](BundleAsset& asset) {
            calls += what;
            asset.AddRef();
        });
    };
    meshes.AsyncLoad("block", hold('a'));
    BundleAsset* block = meshes.AsyncLoad("Block", hold('b'));
    RunSeconds(1);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(block->ReferenceCount(), 2);  // A second load would have counted afresh once the first was done.
}

TEST_F(Bundles, AnUnloadDuringALoadCancelsItAndNobodyWaitingIsCalledLater) {
    int calls = 0;
    const auto count = BundleAsset::Callback(this, [&](BundleAsset&) { ++calls; });
    meshes.AsyncLoad("block", count);
    meshes.Unload("block");
    RunSeconds(1);
    // Starts from nothing after the cancelled load. Had the unload left `count` in the queue, this
    // load would run it and `calls` would be 1.
    meshes.Load("block");
    EXPECT_EQ(calls, 0);
    meshes.Unload("block");

    // A scene's callbacks wait on past its bundles, until its objects are in.
    SceneAssetManager& scenes = SceneAssetManager::Singleton();
    // Adds 10 where the later load adds 1, so the final number tells them apart: 1 is the second
    // load alone, 11 would mean that the cancelled one reported too.
    scenes.LoadScene("Yard", {}, {this, [&] { calls += 10; }}, SceneMode::Additive);
    // The bundles are in now but the objects are not, so the unload that follows falls between the
    // two stages of a scene load.
    ASSERT_TRUE(RunUntil([&] { return scenes.IsAssetLoaded("yard"); }, 1));
    scenes.Unload("yard");
    RunSeconds(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Scene::Find("fence"));
    scenes.LoadScene("Yard", {}, {this, [&] { ++calls; }}, SceneMode::Additive);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Scene::Find("fence"));
}

TEST_F(Bundles, ACompletionCallbackThatUnloadsItsAssetEndsThatLoadAndLeavesItReadyToLoadAgain) {
    const auto unload = BundleAsset::Callback(this, [](BundleAsset& asset) { asset.Unload(); });
    int mainAssetCalls = 0;
    const auto count = BundleAsset::MainAssetCallback(this, [&](const std::any&) { ++mainAssetCalls; });
    // The same two callbacks are run once by a load that ends over frames and once by a blocking
    // load that takes it over.
    for (const bool isBlocking : {false, true}) {
        mainAssetCalls = 0;
        BundleAsset* block = meshes.AsyncLoad("block", unload);
        // Queued behind `unload`, so the asset has already gone when its turn comes.
        meshes.AsyncLoad("block", count);
        if (isBlocking)
            meshes.Load("block");
        else
            ASSERT_TRUE(RunUntil([&] { return block->ResState() != AssetLoadingState::Loading; }, 1));
        EXPECT_EQ(mainAssetCalls, 0) << isBlocking;  // Not told of an asset that is gone.
        EXPECT_EQ(block->ResState(), AssetLoadingState::Unload) << isBlocking;
        EXPECT_FALSE(Resources::Read("Mesh/block.json"));

        // After a load that ended inside its own callback, the next one must go through in full
        // and mount the bundle again.
        meshes.Load("block");
        EXPECT_TRUE(meshes.IsAssetLoaded("block") && Resources::Read("Mesh/block.json"));
        meshes.Unload("block");
    }
}

TEST_F(Bundles, AnEffectComesFromThePackageOrItsPoolAndAMissingOneHasAStandIn) {
    IOTools::packageResBasePath = folder + "/package/";
    // Must come before the rename, since PackFile writes into `updates`. The object is called
    // "smoke" and not "Puff", so the check of the name shows that it was built from this file.
    PackFile("eft_puff", "Puff.json", R"({"name": "smoke"})");
    // Moves the whole update folder to the package's place, so the effect can be found in the
    // package alone.
    fs::rename(updates, IOTools::packageResBasePath);

    SceneObject* puff = ResHelper::InstantiateEffect("Puff", {1, 2, 3});
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->name, "smoke");
    EXPECT_THAT(puff->Position(), IsAt(1, 2, 3));
    ResHelper::DestroySceneObjectNoRef(puff);
    // The object handed back is given out again under a different spelling. The bundle's count
    // stays at 1, because no second instance was made from it.
    EXPECT_EQ(ResHelper::InstantiateEffect("puff"), puff);
    EXPECT_EQ(EffectAssetManager::Singleton().GetAsset("puff")->ReferenceCount(), 1);

    const SceneObject* standIn = ResHelper::InstantiateEffect("missing");
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->name, "_ErrorEffect");
}

TEST_F(Bundles, ASceneReportsItsProgressAndReplacesItselfWhenLoadedAgain) {
    std::vector<float> progress;
    int completions = 0;
    const auto load = [&] {
        ResHelper::LoadScene("Yard", {this, [&](float share) { progress.push_back(share); }},
                             {this, [&] { ++completions; }});
        RunSeconds(1);
    };
    load();
    // Pointwise also compares the lengths, so an extra or a missing report fails as much as a
    // wrong share. The check stands before the second load because `progress` is not cleared and
    // would go on growing.
    EXPECT_THAT(progress, Pointwise(FloatNear(1e-4f), {0.35f, 0.7f, 0.7f, 0.8335f, 1.0f}));

    // A Ref turns empty when its object is destroyed, which is how the test tells the old fence
    // from the new one of the same name.
    const Ref<SceneObject> first = Scene::Find("fence");
    ASSERT_TRUE(first);
    load();
    EXPECT_TRUE(!first && Scene::Find("fence"));
    EXPECT_EQ(completions, 2);
    // A scene has no blocking load: the manager returns null even though the scene stands.
    EXPECT_EQ(SceneAssetManager::Singleton().Load("Yard"), nullptr);
}

TEST_F(Bundles, ASceneLoadTellsItsProgressAndItsEndOnlyToThoseWhoWaitForIt) {
    SceneAssetManager& scenes = SceneAssetManager::Singleton();
    // What one caller of LoadScene was told; each case has two of them, so that reports to the
    // wrong one can be seen.
    struct Caller {
        std::vector<float> progress;
        int completions = 0;
    };
    const auto load = [&](Caller& caller) {
        scenes.LoadScene("Yard", {this, [&caller](float share) { caller.progress.push_back(share); }},
                         {this, [&caller] { ++caller.completions; }}, SceneMode::Additive);
    };
    // True in the second stage of the load, when the bundles are in and the objects are being
    // made. The cast relies on the scene manager holding SceneAsset objects.
    const auto isMakingObjects = [&] { return static_cast<SceneAsset*>(scenes.GetAsset("yard"))->IsMakingObjects(); };
    const std::string bundle = updates + "s_yard.aab";

    struct Case {
        const char* what;
        /// Starts the first load and ends it, or has the second join it.
        std::function<void(Caller& first, Caller& second)> play;
        // When false, `play` has ended the first load and the body below starts the second one
        // itself.
        bool isJoined = false;
    };
    for (const Case& test : std::initializer_list<Case>{
             {"cancelled with its bundles",
              [&](Caller&first, Caller&) {
                  load(first);
                  scenes.Unload("yard");
              }},
             {"cancelled with its objects",
              [&](Caller&first, Caller&) {
                  load(first);
                  ASSERT_TRUE(RunUntil(isMakingObjects, 1));
                  scenes.Unload("yard");
              }},
             {"failed",
              [&](Caller&first, Caller&) {
                  // With the file out of the way the load has to fail. It is put back after the
                  // error is logged, so that the second caller's load finds it.
                  fs::rename(bundle, bundle + ".away");
                  load(first);
                  ASSERT_TRUE(RunUntil([&] { return TimesLogged("加载bundle出错:s_yard.aab") > 0; }, 1));
                  fs::rename(bundle + ".away", bundle);
              }},
             {"joined with its objects",
              [&](Caller&first, Caller&second) {
                  load(first);
                  ASSERT_TRUE(RunUntil(isMakingObjects, 1));
                  load(second);
              },
              true},
         }) {
        SCOPED_TRACE(test.what);
        // TimesLogged counts over the whole log, so each case starts with an empty one.
        log.clear();
        Caller first, second;
        test.play(first, second);
        // A caller may hear some shares before its load is cancelled or fails. What counts is that
        // this number does not grow while the second load runs.
        const std::size_t toldFirst = first.progress.size();
        if (!test.isJoined) load(second);
        ASSERT_TRUE(RunUntil([&] { return second.completions > 0; }, 1));

        EXPECT_EQ(first.completions, test.isJoined ? 1 : 0);
        EXPECT_EQ(second.completions, 1);
        if (test.isJoined)
            EXPECT_THAT(first.progress, Pointwise(FloatNear(1e-4f), {0.35f, 0.7f, 0.7f, 0.8335f, 1.0f}));
        else
            EXPECT_EQ(first.progress.size(), toldFirst);
        // A caller that joined late has missed the early shares, so just the last one is certain:
        // 1.0.
        ASSERT_FALSE(second.progress.empty());
        EXPECT_EQ(second.progress.back(), 1.0f);
        // Takes the scene out again, because the next case has to start a load and not find one
        // done.
        scenes.Unload("yard");
        RunFrames(1);
    }
}

TEST_F(Bundles, ALoadThatJoinsASceneLoadTakesItsMode) {
    SceneAssetManager& scenes = SceneAssetManager::Singleton();
    const auto isMakingObjects = [&] { return static_cast<SceneAsset*>(scenes.GetAsset("yard"))->IsMakingObjects(); };
    for (const bool isWithItsObjects : {false, true}) {
        SCOPED_TRACE(isWithItsObjects ? "joined with its objects" : "joined with its bundles");
        // Stands outside the scene, so a Single load would remove it and an Additive one leaves it
        // alone.
        const Ref<SceneObject> bystander = &Make(R"({"name": "bystander"})");
        int completions = 0;
        const Action done{this, [&] { ++completions; }};
        scenes.LoadScene("Yard", {}, done, SceneMode::Additive);
        if (isWithItsObjects) {
            ASSERT_TRUE(RunUntil(isMakingObjects, 1));
        }
        // Asks for Single while the Additive load is under way. If the joining load's mode won,
        // the bystander would be gone at the check below.
        scenes.LoadScene("Yard", {}, done, SceneMode::Single);
        // Both requests share `done`, so 2 means that each of them was answered once.
        ASSERT_TRUE(RunUntil([&] { return completions == 2; }, 1));
        RunFrames(1);
        EXPECT_TRUE(bystander && Scene::Find("fence"));
        scenes.Unload("yard");
        bystander->Destroy();
    }

    // A load of its own takes the mode it is given.
    const Ref<SceneObject> bystander = &Make(R"({"name": "bystander"})");
    scenes.LoadScene("Yard", {}, {}, SceneMode::Single);
    RunSeconds(1);
    EXPECT_TRUE(!bystander && Scene::Find("fence"));
}

TEST_F(Bundles, TheSweepOfUnusedAssetsLeavesASceneThatLoadsOrStands) {
    SceneAssetManager& scenes = SceneAssetManager::Singleton();
    EXPECT_EQ(AssetManager::getResourceMgr(ResourceType::Scene), &scenes);
    int completions = 0;
    scenes.LoadScene("Yard", {}, {this, [&] { ++completions; }}, SceneMode::Additive);
    AssetManager::UnloadAllUnusedAsset();  // While its bundles load.
    ASSERT_TRUE(RunUntil([&] { return scenes.IsAssetLoaded("yard"); }, 1));
    // The second sweep, with the bundles in and the objects still to come; the third one below
    // meets the finished scene.
    AssetManager::UnloadAllUnusedAsset();
    RunSeconds(1);
    AssetManager::UnloadAllUnusedAsset();
    // Gives a destruction asked for by the sweep a frame to take effect before the fence is looked
    // up.
    RunFrames(1);
    EXPECT_TRUE(Scene::Find("fence"));
    EXPECT_EQ(completions, 1);
}

TEST_F(Bundles, ADamagedBundleFailsWithALogLineAndHoldsNothing) {
    // Read first, because the PackFile call further down writes over the same bundle file.
    const std::string whole = ReadFile(updates + "m_hero.aab").value();
    std::string corrupt = whole;
    // Counted from the start of the name, 20 bytes is 11 past the end of its nine letters, so the
    // name stays intact and something behind it is damaged.
    corrupt[whole.find("Hero.json") + 20] ^= 0x55;
    std::string boastful = whole;
    // A zip archive marks a central directory entry with PK\x01\x02 and keeps the unpacked size 24
    // bytes in, lowest byte first. These four bytes make it 0xFFFFFFF0, almost 4 GiB.
    boastful.replace(whole.find("PK\x01\x02") + 24, 4, "\xf0\xff\xff\xff");  // The unpacked size.
    // 65 << 20 is 65 MiB of zeros: an archive whose stated size is true but very large.
    PackFile("m_hero", "zeros", std::string(65 << 20, '\0'));
    const std::string bomb = ReadFile(updates + "m_hero.aab").value();

    // The first entry lacks its last 9 bytes, which cuts into the record at the end of a zip
    // archive that leads to its directory. The last two are no archives: plain text and an empty
    // file.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() - 9), corrupt, boastful, bomb, std::string("text"), std::string()}) {
        log.clear();
        ASSERT_TRUE(WriteFile(updates + "m_hero.aab", bytes));
        EXPECT_EQ(ResHelper::LoadModel("hero"), nullptr);
        EXPECT_EQ(TimesLogged("Load bundle error：" + updates + "m_hero.aab"), 1);

        // A failed async load does not run its callback; it shows in the log alone.
        ResHelper::AsyncLoadModel("hero", [](Asset<Template>) { FAIL(); });
        RunSeconds(6);
        EXPECT_EQ(TimesLogged("加载bundle出错:m_hero.aab"), 1);
        // The state goes back to Unload, not to a lasting error, and the texture that the model
        // depends on is not left with a reference.
        EXPECT_EQ(models.GetAsset("hero")->ResState(), AssetLoadingState::Unload);
        EXPECT_EQ(textures.GetAsset("stripes")->ReferenceCount(), 0);
    }
}

TEST_F(Bundles, ANameWithCapitalsBeyondAToZIsPackedAsTheLoaderAndTheLookupsFoldIt) {
    PackFile("m_ÄBlock", "Äblock.json", R"({"name": "umlaut"})");
    // Lists the mesh "block" as a dependency of the model, so loading the model must bring that
    // mesh in too.
    PackFile("dep_ÄBlock", "dep_ÄBlock.json", R"({"allMeshDeps": ["block"], "depCount": 1})");
    // The bundles are found by the names as lowered, and the files in them in whatever case they were written.
    const Asset<Template> model = ResHelper::LoadModel("ÄBlock");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Instantiate().name, "umlaut");
    EXPECT_TRUE(meshes.IsAssetLoaded("block"));
    EXPECT_EQ(models.GetAsset("ÄBLOCK"), models.GetAsset("äblock"));
    // And by path: what was loaded from the released bundle, and the dependency bundle, which stays open.
    EXPECT_EQ(Assets::TryLoad<Template>("äblock").get(), model.get());
    EXPECT_TRUE(Resources::Read("dep_äblock.json"));

    // The package has to fold names in the same way: the resource is stored with a capital Ä and
    // asked for with a small one.
    AddResource("ResEx/m_ÄBlock.aab", "packaged");
    EXPECT_EQ(IOTools::GetPackageFileData("m_äblock.aab"), "packaged");
}

TEST_F(Bundles, ABundleLoadsFromAnOffset) {
    IOTools::writeFileToUpdateDir("wrapped", "header" + ReadFile(updates + "t_stripes.aab").value());
    // "header" is 6 bytes long, so the bundle proper begins at offset 6.
    const auto bundle = BundleAsset::LoadBundle("wrapped", 6);
    EXPECT_TRUE(bundle && bundle->LoadAsset<Texture>("STRIPES"));
    // The largest 64-bit offset lies far past the end, and adding to it would wrap round to a
    // small number; the load must give nothing.
    EXPECT_FALSE(BundleAsset::LoadBundle("wrapped", ~0ull));
}

TEST_F(Bundles, NoNameLeadsOutOfItsFolder) {
    // Three ways out of a folder: going up at once, going up after a harmless first step, and an
    // absolute path.
    for (const std::string& name :
         {std::string("../../escaped"), std::string("a/../../../escaped"), folder + "/escaped"}) {
        log.clear();
        IOTools::writeStringToUpdateDir(name, "x");
        EXPECT_EQ(models.Load(name), nullptr);
        EXPECT_FALSE(IOTools::GetResFileData(name, true));
        // One refusal each for the write, the load and the read above.
        EXPECT_GE(TimesLogged("refused"), 3);
    }
    EXPECT_FALSE(fs::exists(folder + "/escaped"));
}

TEST_F(Bundles, TheUpdateFolderWinsOverThePackageAndCopyingOntoItselfLosesNothing) {
    AddResource("ResEx/note", "packaged");
    // The second argument says whether the package may answer too; with false, a file that exists
    // there alone is not found.
    EXPECT_EQ(IOTools::GetResFileString("note", true), "packaged");
    EXPECT_FALSE(IOTools::GetResFileString("note", false));
    // Begins with the UTF-8 byte order mark, which must be gone from the string that is read back.
    IOTools::writeStringToUpdateDir("note", "\xEF\xBB\xBFupdated");

    // The target is the source folder under another spelling. Opening the target for writing
    // before reading the source would empty the file.
    IOTools::MoveFiles(updates, updates + "../res", true);
    IOTools::MoveFiles(updates, folder + "/Config", true);
    EXPECT_EQ(IOTools::GetResFileString("note", true), "updated");
    EXPECT_TRUE(IOTools::ExistSameNameFile(folder + "/Config", "note"));
}

TEST_F(Bundles, ASoundIsHeardAndThenReturnsToItsPool) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // The sound is found by the bundle's name; the file inside can be called anything.
    PackFile("snd_boom", "any.wav", Resources::Read("Audio/hit.wav").value());
    PackFile("snd_mute", "readme.json", "{}");
    for (const char* silent : {"", "missing", "mute"}) EXPECT_EQ(ResHelper::PlaySound(silent), -1);
    EXPECT_THAT(Audio::Render(0.05f), Each(AllOf(Gt(-3), Lt(3))));

    // One more than the 12 sources that are kept afterwards. All 13 sound at once, and each holds
    // a reference to the bundle.
    for (int i = 0; i < 13; ++i) EXPECT_NE(ResHelper::PlaySound("Boom"), -1);
    EXPECT_THAT(Audio::Render(0.05f), Contains(Gt(3000)));
    const BundleAsset& boom = *AudioAssetManager::Singleton().GetAsset("boom");
    EXPECT_EQ(boom.ReferenceCount(), 13);

    // Long enough for the sounds to end. Their references are then given back, and 12 of the 13
    // sources stay under the holder.
    RunSeconds(3);
    EXPECT_EQ(boom.ReferenceCount(), 0);
    EXPECT_EQ(Scene::Find("_audioHolder")->ChildCount(), 12);
    EXPECT_FALSE(Scene::Find("audio"));

    ResHelper::PlayBGM("boom");
    // Asking for the music that already plays must not take a second reference.
    ResHelper::PlayBGM("boom");
    EXPECT_EQ(boom.ReferenceCount(), 1);
    AudioAssetManager::SetSoundFlag(false);
    EXPECT_EQ(ResHelper::PlaySound("boom"), -1);
    Audio::Close();
}

TEST_F(Bundles, DestroyingTheSoundManagerEndsItsSoundsAndTheirReferences) {
    ASSERT_TRUE(Audio::OpenLoopback());
    PackFile("snd_boom", "any.wav", Resources::Read("Audio/hit.wav").value());
    AudioAssetManager& sounds = AudioAssetManager::Singleton();
    EXPECT_EQ(AssetManager::getResourceMgr(ResourceType::Audio), &sounds);
    sounds.PlaySound("boom", true);
    sounds.PlaySound("boom", false);
    sounds.Destroy();

    EXPECT_EQ(sounds.GetAsset("boom")->ReferenceCount(), 0);
    EXPECT_THAT(Audio::Render(0.05f), Each(AllOf(Gt(-3), Lt(3))));
    // The sources are silent at once, but their objects leave the holder by the next frame.
    RunFrames(1);
    EXPECT_EQ(Scene::Find("_audioHolder")->ChildCount(), 0);
    Audio::Close();
}

using NoUpdateFolder = EngineTest;

TEST_F(NoUpdateFolder, BeforeInitNoFileInTheWorkingFolderCountsAsAnUpdate) {
    // A file of that name now lies in the working folder. With no update folder set, a bare name
    // joined to nothing would be a relative path and would find it.
    fs::current_path(folder);
    ASSERT_TRUE(WriteFile("main", "x"));
    EXPECT_FALSE(IOTools::IsResInUpdateDir("main"));
}

}  // namespace
