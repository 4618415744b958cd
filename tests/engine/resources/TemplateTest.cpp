/*
 * Builds objects from JSON templates and checks what comes out or which error is thrown. The
 * fixture registers two small components and adds Test/Post, whose low lamp takes its power from a
 * parameter and refers to the high lamp by path; tests include it with overrides, in a grid or
 * with faults. An error has to name its file and place, and a failed build must leave no objects
 * behind.
 */
#include "engine/resources/Template.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Notes in OnCreate what its twin's power is by then, which shows whether references and fields
// were filled in before the hook ran. That note is missing from Describe, so JSON can't set it.
struct Lamp final : Component {
    float power = 1;
    std::string label;
    Ref<Lamp> twin;
    float twinPowerAtCreation = 0;

    void Describe(Fields& fields) override { fields("power", power)("label", label)("twin", twin); }
    void OnCreate() override { twinPowerAtCreation = twin ? twin->power : 0; }
};

/// Of which a scene holds one.
struct Sun final : Component {
    static constexpr bool OnePerScene = true;
};

struct TemplateTest : EngineTest {
    TemplateTest() {
        // Has to come before JSON that names them is built, or they would be unknown components.
        ComponentTypes::Register<Lamp, Sun>();
        AddResource("Test/Post.json", R"({"name": "post", "layer": "Ground", "params": {"power": 2}, "children": [
            {"name": "low", "pos": [0, 1, 0], "components": {"Lamp": {"power": "$power", "twin": "../high"}}},
            {"name": "high", "components": {"Lamp": {"power": 7, "label": "top"}}}]})");
    }
};

TEST_F(TemplateTest, AnIncludeTakesParametersAndOverrides) {
    // Children are matched by name: "high" exists in the template, so its power is replaced and
    // its label kept, while "flag" is new and becomes the third child.
    SceneObject& post = Make(R"({"include": "test/POST", "with": {"power": 3}, "children": [
        {"name": "high", "components": {"Lamp": {"power": 9}}}, {"name": "flag", "active": false}]})");

    const Lamp& low = *post.Find("low")->Get<Lamp>();
    EXPECT_EQ(low.power, 3);
    // Low stands before high in the template, yet at its creation it already sees the overridden
    // 9, not 7 or 0.
    EXPECT_EQ(low.twinPowerAtCreation, 9);
    EXPECT_EQ(low.twin->label, "top");
    EXPECT_EQ(post.Find("flag")->layer, 12);
    EXPECT_EQ(post.ChildCount(), 3);
}

TEST_F(TemplateTest, AGridIsCentredAndEachCopyRefersToItsOwnParts) {
    SceneObject& street = Make(R"({"children": [
        {"include": "Test/Post", "pos": [0, 0, 10], "grid": {"count": [2, 1, 3], "step": [4, 0, 1]}}]})");

    ASSERT_EQ(street.ChildCount(), 6);
    // Two columns 4 apart lie at -2 and 2, three rows 1 apart at -1, 0 and 1 around z 10, so the
    // first copy is at (-2, 0, 9).
    EXPECT_THAT(street.Child(0).Position(), IsAt(-2, 0, 9));
    EXPECT_THAT(street.Child(5).Position(), IsAt(2, 0, 11));
    // Each copy has to resolve "../high" from its own place, or the last would point into another.
    EXPECT_EQ(&street.Child(5).Find("low")->Get<Lamp>()->twin->Object(), street.Child(5).Find("high"));
}

TEST_F(TemplateTest, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
    AddResource("Test/Loop.json", R"({"children": [{"include": "Test/Loop"}]})");
    AddResource("Test/Button.json", R"({"params": {"title": "ok"}, "children": [{"include": "test/IconButton"}]})");
    // Passes its title on to Button, which includes IconButton again: a cycle over two files,
    // spelled in different cases.
    AddResource("Test/IconButton.json",
                R"({"params": {"title": "Free"}, "include": "Test/Button", "with": {"title": "$title"}})");
    // JSON and a part of the message it must lead to. A wrong value is reported where it was
    // written: "much" fails at /with/power in test.json, not at the lamp in Test/Post that uses
    // it.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"name\": }", "test.json: parse error at line 2"},
        {R"({"children": [{"poss": 1}]})", R"(test.json: /children/0/poss: unknown field "poss")"},
        {R"({"pos": [1, 2]})", "/pos: expected 3 numbers"},
        {R"({"scale": 1e99})", "/scale: the number is too large"},
        {R"({"layer": "Sky"})", R"(/layer: unknown layer "Sky")"},
        {R"({"components": {"Lantern": {}}})", R"(/components/Lantern: unknown component "Lantern")"},
        {R"({"components": {"Lamp": {"watts": 1}}})", R"(unknown field "watts" (known: enabled, power, label, twin))"},
        {R"({"components": {"Lamp": {"twin": "x/y"}}})", R"(/components/Lamp/twin: there is no object "x/y")"},
        {R"({"include": "Test/Post", "with": {"power": "much"}})", "test.json: /with/power: expected a number"},
        {R"({"include": "Test/Post", "with": {"height": 1}})", R"(has no parameter "height")"},
        {R"({"include": "Test/Gone"})", R"(/include: there is no template "Test/Gone")"},
        {R"({"include": "Test/Loop"})", "Test/Loop.json: /children/0/include: a template includes itself"},
        {R"({"include": "Test/IconButton", "with": {"title": "go"}})",
         "Test/Button.json: /children/0/include: an include cycle: Test/IconButton includes Test/Button includes "
         "test/IconButton"},
        {R"({"pos": [1e8, 0, 0]})", "test.json: /pos: a position lies at most 100000 from the origin in each axis"},
        {R"({"children": [{"pos": [0, -1e30, 0]}]})", "test.json: /children/0/pos: a position lies at most"},
        {R"({"children": [{"components": {"Sun": {}}}, {"name": "b", "components": {"Sun": {}}}]})",
         "test.json: /children/1 would be a second Sun, but a scene holds only one"},
        {R"({"children": [{"grid": {"count": [1e6, 1, 1]}}]})", "/children/0/grid: a grid has"},
        {std::string(500, '['), "test.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Make(text); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    // Some faults lie behind sound parts, such as the first of two Suns; no object of those may
    // stay.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(TemplateTest, ATemplateThatWouldAddASecondOfAOnePerSceneKindIsRefusedWithTheIncludersPlace) {
    AddResource("Test/Sky.json", R"({"components": {"Sun": {}}})");
    Make(R"({"include": "Test/Sky"})");
    // The plain child comes before the refused part and must not stay either: the count is still
    // the one Sky.
    EXPECT_THAT([] { Make(R"({"children": [{"pos": [0, 0, 1]}, {"include": "Test/Sky"}]})"); },
                ThrowsMessage<ContentError>(
                    StrEq("test.json: the part from Test/Sky.json would be a second Sun, but a scene holds only one")));
    EXPECT_EQ(Scene::ObjectCount(), 1);

    // The game's player is such a kind: a level piece that brings one along is refused, not followed into a crash.
    Scene::Clear();
    RunFrames(1);
    EXPECT_THAT(
        [] { Make(R"({"children": [{"include": "Prefab/Player"}, {"include": "Prefab/Player"}]})"); },
        ThrowsMessage<ContentError>(HasSubstr("test.json: the part from Prefab/Player.json would be a second")));
}

TEST_F(TemplateTest, FollowingAnEmptyReferenceNamesTheComponentAndObjectThatHoldIt) {
    SceneObject& post = Make(R"({"include": "Test/Post"})");
    Lamp& high = *post.Find("high")->Get<Lamp>();
    EXPECT_DEATH(static_cast<void>(high.twin->power), "an empty reference was followed: a field of Lamp on post/high");
    // A reference outside a component has no holder to name; the line break in the pattern makes
    // sure that nothing follows.
    const Ref<Lamp> local;
    EXPECT_DEATH(static_cast<void>(local->power), "an empty reference was followed\n");
}

TEST_F(TemplateTest, AnUnknownLayerNamesTheFileOfTheLayers) {
    EXPECT_THAT([] { Make(R"({"layer": "Sky"})"); },
                ThrowsMessage<ContentError>(HasSubstr(
                    R"(test.json: /layer: unknown layer "Sky" (Settings/layers.json names Default, UI, Player,)")));
}

TEST_F(TemplateTest, AnOverrideReplacesOneValueOfALoadedScene) {
    // A copy, since the loaded asset is shared and const; the overrides must not reach others who
    // load it.
    Template scene = *Assets::Load<Template>("Test/Post");
    scene.Override("Lamp.power=5");
    // Looks like a number, but the field is text and must take it as "12".
    scene.Override("Lamp.label=12");
    EXPECT_THAT([&] { scene.Override("Lantern.power=1"); }, ThrowsMessage<ContentError>(HasSubstr("--set Lantern")));

    const Ref<SceneObject> old = Scene::Create("old");
    const Ref<SceneObject> kept = Scene::Create("kept");
    kept->survivesSceneChange = true;
    Scene::Clear();
    Scene::Load(scene);
    EXPECT_EQ(Scene::Find<Lamp>()->power, 5);
    EXPECT_EQ(Scene::Find<Lamp>()->label, "12");
    // Clear spares what survives a scene change, and the other reference is empty without a frame
    // having run.
    EXPECT_TRUE(kept && !old);
}

TEST_F(TemplateTest, OnlyAssetsThatNothingHoldsAreUnloaded) {
    const auto held = Assets::Load<Template>("Test/Post");
    AddResource("Test/Other.json", "{}");
    // A weak pointer doesn't hold the asset, so it can go at the next unloading, unlike the one
    // above.
    const std::weak_ptr<const Template> unused = Assets::Load<Template>("Test/Other");

    Assets::UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Assets::Load<Template>("Test/Post"), held);
}

}  // namespace
