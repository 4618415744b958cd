#include "engine/resources/Template.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Lamp final : Component {
    float power = 1;
    std::string label;
    Ref<Lamp> twin;
    float twinPowerAtCreation = 0;

    void Describe(Fields& fields) override { fields("power", power)("label", label)("twin", twin); }
    void OnCreate() override { twinPowerAtCreation = twin ? twin->power : 0; }
};

struct TemplateTest : EngineTest {
    TemplateTest() {
        ComponentTypes::Register<Lamp>();
        AddResource("Test/Post.json", R"({"name": "post", "layer": "Ground", "params": {"power": 2}, "children": [
            {"name": "low", "pos": [0, 1, 0], "components": {"Lamp": {"power": "$power", "twin": "../high"}}},
            {"name": "high", "components": {"Lamp": {"power": 7, "label": "top"}}}]})");
    }
};

TEST_F(TemplateTest, AnIncludeTakesParametersAndOverrides) {
    SceneObject& post = Make(R"({"include": "test/POST", "with": {"power": 3}, "children": [
        {"name": "high", "components": {"Lamp": {"power": 9}}}, {"name": "flag", "active": false}]})");

    const Lamp& low = *post.Find("low")->Get<Lamp>();
    EXPECT_EQ(low.power, 3);
    EXPECT_EQ(low.twinPowerAtCreation, 9);
    EXPECT_EQ(low.twin->label, "top");
    EXPECT_EQ(post.Find("flag")->layer, 12);
    EXPECT_EQ(post.ChildCount(), 3);
}

TEST_F(TemplateTest, AGridIsCentredAndEachCopyRefersToItsOwnParts) {
    SceneObject& street = Make(R"({"children": [
        {"include": "Test/Post", "pos": [0, 0, 10], "grid": {"count": [2, 1, 3], "step": [4, 0, 1]}}]})");

    ASSERT_EQ(street.ChildCount(), 6);
    EXPECT_THAT(street.Child(0).Position(), IsAt(-2, 0, 9));
    EXPECT_THAT(street.Child(5).Position(), IsAt(2, 0, 11));
    EXPECT_EQ(&street.Child(5).Find("low")->Get<Lamp>()->twin->Object(), street.Child(5).Find("high"));
}

TEST_F(TemplateTest, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
    AddResource("Test/Loop.json", R"({"children": [{"include": "Test/Loop"}]})");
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
        {R"({"children": [{"grid": {"count": [1e6, 1, 1]}}]})", "/children/0/grid: a grid has"},
        {std::string(500, '['), "test.json: nested too deeply"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Make(text); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(TemplateTest, AnOverrideReplacesOneValueOfALoadedScene) {
    Template scene = *Assets::Load<Template>("Test/Post");
    scene.Override("Lamp.power=5");
    scene.Override("Lamp.label=12");
    EXPECT_THAT([&] { scene.Override("Lantern.power=1"); }, ThrowsMessage<ContentError>(HasSubstr("--set Lantern")));

    const Ref<SceneObject> old = Scene::Create("old");
    const Ref<SceneObject> kept = Scene::Create("kept");
    kept->survivesSceneChange = true;
    Scene::Clear();
    Scene::Load(scene);
    EXPECT_EQ(Scene::Find<Lamp>()->power, 5);
    EXPECT_EQ(Scene::Find<Lamp>()->label, "12");
    EXPECT_TRUE(kept && !old);
}

TEST_F(TemplateTest, OnlyAssetsThatNothingHoldsAreUnloaded) {
    const auto held = Assets::Load<Template>("Test/Post");
    AddResource("Test/Other.json", "{}");
    const std::weak_ptr<const Template> unused = Assets::Load<Template>("Test/Other");

    Assets::UnloadUnused();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Assets::Load<Template>("Test/Post"), held);
}

}  // namespace
