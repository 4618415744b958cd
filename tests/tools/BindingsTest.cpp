/*
 * Checks the generator of UI bindings from both ends. Some tests run the real program on a small
 * component and look at the headers, exit code and errors that it leaves. The last one builds a
 * component in the UI and wraps it in a generated class, whose constructor must refuse parts that
 * do not fit.
 */
#include <filesystem>

#include "engine/core/Files.h"
#include "screens/bindings/UIExport_CommonWindowByName.h"
#include "screens/bindings/UIExport_FruitItemByName.h"
#include "screens/bindings/UIExport_LightItemByName.h"
#include "support/Program.h"
#include "support/UiTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class BindingsTest : public UiTest {
protected:
    // Each call overwrites the same component but leaves the output folder as it is, so a second
    // call in a test meets the headers of the first.
    ProgramResult Generate(const std::string& component) {
        EXPECT_TRUE(WriteFile(folder + "/content/UI/Test/It.json", component));
        return RunCommand(ProgramPath("generate_bindings") + " " + folder + "/content " + folder + "/out", folder);
    }

    std::filesystem::path HeaderOf(const std::string& name) { return folder + "/out/UIExport_" + name + "ByName.h"; }
};

// Holds when the member exists. Asking through a concept turns a missing field into `false`, where
// naming it directly would not compile.
template <class Binding>
concept HasN1 = requires(Binding binding) {
    binding.n1;
};
template <class Binding>
concept HasBubble = requires(Binding binding) {
    binding.bubble;
};

TEST_F(BindingsTest, OnlyChangedHeadersAreWrittenAndStaleOnesGo) {
    Generate(R"({"export": "A", "children": [{"name": "b", "export": "B"}, {"name": "c", "export": "C"}]})");
    // An hour back is far enough that a rewritten header could not have the same time by chance.
    const auto longAgo = std::filesystem::last_write_time(HeaderOf("B")) - std::chrono::hours(1);
    std::filesystem::last_write_time(HeaderOf("B"), longAgo);

    // "b" moves into a child without a name, which leaves its own header the same and keeps it a
    // field of "A". "c" is gone, so its header must go, and "d" has a text, which makes it a
    // Label.
    Generate(
        R"({"export": "A", "children": [{"children": [{"name": "b", "export": "B"}]}, {"name": "d", "text": ""}]})");
    EXPECT_EQ(std::filesystem::last_write_time(HeaderOf("B")), longAgo);
    EXPECT_FALSE(std::filesystem::exists(HeaderOf("C")));
    EXPECT_THAT(*ReadFile(HeaderOf("A")), HasSubstr("UIExport_BByName b;\n    engine::Ref<engine::ui::Label> d;"));
}

TEST_F(BindingsTest, ANamedChildThatIsNotBoundIsNoField) {
    Generate(R"({"export": "A", "children": [{"name": "b", "bind": false}, {"name": "d", "bind": true}]})");
    const std::string header = *ReadFile(HeaderOf("A"));
    EXPECT_THAT(header, HasSubstr(" d;"));
    EXPECT_THAT(header, testing::Not(HasSubstr(" b;")));

    // The screens' bindings hold the parts that the screens name, and the glows of the wheel are reached by hand.
    EXPECT_FALSE(HasN1<UIExport_FruitItemByName>);
    EXPECT_FALSE(HasN1<UIExport_LightItemByName>);
    EXPECT_FALSE(HasBubble<UIExport_TipTxtByName>);
}

TEST_F(BindingsTest, ANameThatCannotBeAFieldFailsTheBuildWithItsPlace) {
    // Each text is put into the children of "A". In the second case the two names are at different
    // depths, yet they clash, because the outer child has no name and its parts become fields of
    // "A" as well.
    for (const auto& [children, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"name": "a b"})", "cannot be a name in code"},
             {R"({"name": "a"}, {"children": [{"name": "a"}]})", "already has a field \"a\""},
             {R"({"name": "a", "export": "A"})", "exported twice"}}) {
        const ProgramResult result = Generate(R"({"export": "A", "children": [)" + children + "]}");
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_THAT(result.err, testing::AllOf(HasSubstr("UI/Test/It.json: /children/"), HasSubstr(message)));
    }
}

TEST_F(BindingsTest, APartThatIsMissingOrOfAnotherKindIsAContentErrorThatNamesItsPlace) {
    // Left open after the comma, so that each case adds its own last child and closes the part.
    // The first case does not use it, which leaves "tip" out altogether.
    const std::string tip = R"({"name": "tip", "children": [{"name": "bubble", "color": "#fff"}, )";
    for (const auto& [children, message] : std::vector<std::pair<std::string, std::string>>{
             {"", R"(test: "tip" is missing)"},
             {tip + R"({"name": "Txt", "type": "graph"}]})", R"(test: /children/0: "Txt" is of another kind)"},
             {tip + R"({"name": "Txt", "text": ""}]})",
              R"(test: /children/0: "showTip" is missing, as a controller)"}}) {
        try {
            // Show must succeed with all of these; it is the binding that throws, at the first
            // part that does not fit. Getting past this line is the failure.
            const UIExport_CommonWindowByName uis(&Show(R"({"children": [)" + children + "]}"));
            ADD_FAILURE() << children;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

}  // namespace
