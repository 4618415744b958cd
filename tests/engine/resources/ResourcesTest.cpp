/*
 * Writes files whose names mix capitals and umlauts and asks for them in other cases: by resource
 * path, from a bundle, and as scenes and UI packages. Two rules are checked: a name that differs
 * in case alone leads to the same loaded asset, and a folder or bundle with two such names is
 * refused with a message that gives both.
 */
#include "engine/core/Files.h"
#include "engine/resources/Bundle.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Packages.h"
#include "support/EngineTest.h"
#include "support/Program.h"

using namespace engine;
using testing::AllOf, testing::HasSubstr, testing::ThrowsMessage;

namespace {

// Capitals beyond A to Z as well: "Ä" alone once gave a second key.
using PathsInAnyCase = EngineTest;

TEST_F(PathsInAnyCase, AFileIsFoundAndLoadedOnceWhateverTheCaseItIsAskedIn) {
    AddResource("Prefab/Äpfel.json", R"({"name": "apples"})");
    const Asset<Template> asWritten = Assets::Load<Template>("Prefab/Äpfel");
    ASSERT_TRUE(asWritten);
    for (const std::string spelling : {"prefab/Äpfel", "prefab/äpfel", "PREFAB/ÄPFEL", "Prefab/äPFEL"})
        EXPECT_EQ(Assets::Load<Template>(spelling), asWritten) << spelling;
    // Listing matches in any case too, but gives the name as it was written.
    EXPECT_EQ(Resources::List("prefab/äp"), std::vector<std::string>{"Prefab/Äpfel.json"});
}

TEST_F(PathsInAnyCase, ABundleFindsItsFilesWhateverTheCaseTheyAreAskedIn) {
    ASSERT_TRUE(WriteFile(folder + "/m_äblock/Prefab/Äblock.json", R"({"name": "umlaut"})"));
    Bundle::Pack(folder + "/m_äblock", folder + "/m_äblock.aab");
    const Bundle::Pointer bundle = Bundle::Load(folder + "/m_äblock.aab");
    ASSERT_TRUE(bundle);

    const Asset<Template> named = bundle->LoadAsset<Template>("ÄBlock");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Instantiate().name, "umlaut");
    // The bundle's file can also be had by its resource path, and that gives the same asset, not a
    // second copy.
    EXPECT_EQ(Assets::Load<Template>("prefab/äBLOCK"), named);
    EXPECT_EQ(bundle->LoadAll<Template>("PREFAB/ä"), std::vector{named});
    bundle->Unload(true);
}

TEST_F(PathsInAnyCase, TwoFilesThatDifferOnlyInCaseAreRefusedAndNeitherIsPacked) {
    for (const std::string file : {"/twins/Prefab/Äpfel.json", "/twins/prefab/äpfel.json"})
        ASSERT_TRUE(WriteFile(folder + file, "{}"));
    // One matcher serves the exception and what the packer prints, so both must name the pair in
    // the same order.
    const auto namesBoth =
        AllOf(HasSubstr("Prefab/Äpfel.json and "), HasSubstr("prefab/äpfel.json differ only in case"));
    EXPECT_THAT([&] { Resources::FolderSource(folder + "/twins"); }, ThrowsMessage<ContentError>(namesBoth));

    const auto packing = RunCommand(ProgramPath("pack_bundles") + " " + folder + "/out " + folder + "/twins", folder);
    EXPECT_NE(packing.exitCode, 0);
    EXPECT_THAT(packing.err, namesBoth);

    // Nor is a bundle made elsewhere loaded: this one has had the name of its second file changed.
    for (const std::string file : {"/pair/Äpfel.json", "/pair/Birnen.json"})
        ASSERT_TRUE(WriteFile(folder + file, "{}"));
    Bundle::Pack(folder + "/pair", folder + "/pair.aab");
    std::string zip = ReadFile(folder + "/pair.aab").value();
    // The name stands in the zip twice, before the file's data and in the directory at the end,
    // hence the loop. Both names are 11 bytes, as "ä" takes two in UTF-8, so no offset or length
    // in the zip shifts.
    for (std::size_t at; (at = zip.find("Birnen.json")) != std::string::npos;) zip.replace(at, 11, "äPFEL.json");
    ASSERT_TRUE(WriteFile(folder + "/pair.aab", zip));
    EXPECT_FALSE(Bundle::Load(folder + "/pair.aab"));
    EXPECT_EQ(TimesLogged("pair.aab: holds äPFEL.json and Äpfel.json, which no path can tell apart"), 1);
}

TEST_F(PathsInAnyCase, ScenesAndUIPackagesAreKnownByTheirNamesInAnyCase) {
    AddResource("scenes/Äpfel.json", R"({"children": [{"name": "tree"}]})");
    Routine loading = SceneLoader::LoadAsync("Äpfel", SceneMode::Additive, {NoOwner, [](float) {}});
    // The load is a routine that the test advances itself, until nothing is left to do.
    while (loading.Advance()) {}
    EXPECT_TRUE(Scene::Find("tree"));
    EXPECT_TRUE(SceneLoader::IsLoaded("äPFEL"));
    SceneLoader::Unload("ÄPFEL");
    RunFrames(1);
    EXPECT_FALSE(Scene::Find("tree"));
    EXPECT_FALSE(SceneLoader::IsLoaded("Äpfel"));

    AddResource("UI/Äpfel/Tree.json", "{}");
    EXPECT_TRUE(ui::Packages::Load("äpfel"));
    EXPECT_TRUE(ui::Packages::IsLoaded("ÄPFEL"));
    ui::Packages::Unload("Äpfel");
    EXPECT_FALSE(ui::Packages::IsLoaded("äpfel"));
}

}  // namespace
