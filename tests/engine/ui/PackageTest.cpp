/*
 * Builds pages from JSON, both the shipped ones and small ones written in the tests, and checks
 * how the result is laid out, shown and animated. Show puts a page on the stage, after which the
 * tests change the window, a controller page or the time and read the objects again. Faulty
 * content has to throw a ContentError that tells where it is, while a wrong page index at run time
 * is logged and otherwise ignored.
 */
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Packages.h"
#include "support/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using PackageTest = UiTest;

TEST_F(PackageTest, EveryShippedComponentBuilds) {
    int count = 0;
    for (const std::string& file : Resources::List("UI/")) {
        // A file with parameters is a part, and is built with whatever includes it.
        if (!file.ends_with(".json") || Json::Parse(*Resources::Read(file), file).Find("params")) continue;
        const auto slash = file.rfind('/');
        // For "UI/Main/Play.json" the last slash is at 7: the package is "Main", the part between
        // "UI/" and that slash, and the component is "Play".
        const std::string component = file.substr(slash + 1, file.rfind('.') - slash - 1);
        EXPECT_TRUE(Packages::Create(file.substr(3, slash - 3), component)) << file;
        ++count;
    }
    // Keeps the test from passing when the listing comes back empty or nearly so.
    EXPECT_GT(count, 10);
}

TEST_F(PackageTest, AFaultNamesItsPlaceAndLeavesNothingBehind) {
    // Each child breaks one rule. The place is matched as a part of the message, so a fault deeper
    // inside the child fits too. Afterwards the root must have no children, or a half-built page
    // was left there.
    for (const auto& [child, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"txet": "a"})", "unknown field \"txet\""},
             {R"({"type": "slider"})", "unknown value \"slider\""},
             {R"({"image": "Art/nothing"})", "no picture \"Art/nothing\""},
             {R"({"show": {"page": 0}})", "no controller \"page\""},
             {R"({"controllers": {"c": 2}, "on": {"c": {"2": {}}}})", "has no page 2"},
             {R"({"transitions": {"t": {"steps": [{"target": "x"}]}}})", "no target \"x\""},
             {R"({"type": "list", "item": {"text": "a"}})", "expected a panel"},
             {R"({"loop": {"time": 0}})", "above 0"}}) {
        EXPECT_THAT([&] { Show(R"({"children": [)" + child + "]}"); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("test: /children/0"), testing::HasSubstr(message))));
    }
    EXPECT_EQ(Root::Instance().ChildCount(), 0);
}

TEST_F(PackageTest, AnchoredAndStretchedObjectsFollowTheScreen) {
    Panel& page = Show(R"({"children": [
        {"name": "corner", "anchor": "bottomRight", "pos": [-50, -50], "size": [40, 40]},
        {"anchor": "top", "pos": [0, 50], "size": [-20, 100], "children": [{"name": "inner", "size": [-100, 0]}]}]})");
    // The screen is 720 by 1280 here. The sizes of zero or less are added to the parent's: the
    // strip is 720 - 20 = 700 wide, and inner is 700 - 100 = 600 by 100.
    EXPECT_EQ(page.Child("corner")->GlobalCenter(), Vec2(670, 1230));

    Screen::SetWindowSize(360, 800);
    RunFrames(1);
    EXPECT_EQ(page.Child("corner")->GlobalCenter(), Vec2(335, 775));
    EXPECT_EQ(page.Child("inner")->Size(), Vec2(600, 100));

    // The scale is the smaller of 480/720 and 640/1280, so it is 0.5 and the width grows to 960
    // units. Inner is 960 - 20 - 100 = 840 wide and starts at 60 units, which is pixel 30.
    Screen::SetWindowSize(480, 640);
    RunFrames(1);
    EXPECT_EQ(page.Child("corner")->GlobalCenter(), Vec2(455, 615));
    EXPECT_EQ(page.Child("inner")->Size(), Vec2(840, 100));
    EXPECT_EQ(page.Child("inner")->LocalToGlobal({}), Vec2(30, 0));
}

TEST_F(PackageTest, AnObjectShowsWhenItsFlagAndAllItsPagesAllowIt) {
    Panel& page = Show(R"({"controllers": {"tab": 3, "gold": ["no", "yes"]},
                           "children": [{"name": "it", "show": {"tab": [1, 2], "gold": "yes"}}]})");
    Object& it = *page.Child("it");
    page.GetController("tab")->SetSelectedIndex(1);
    EXPECT_FALSE(it.IsOnScreen());
    page.GetController("gold")->SetSelectedPage("yes");
    page.GetController("tab")->SetSelectedIndex(2);
    EXPECT_TRUE(it.IsOnScreen());
    // The tab has pages 0 to 2, so this is logged and page 2 stays selected.
    page.GetController("tab")->SetSelectedIndex(3);
    EXPECT_EQ(TimesLogged("has no page 3"), 1);
    EXPECT_TRUE(it.IsOnScreen());
    it.SetVisible(false);
    EXPECT_FALSE(it.IsOnScreen());
}

TEST_F(PackageTest, APageLookGlidesUnlessThatIsSwitchedOffAndRevertsToWhatWasAuthored) {
    auto& toggle = dynamic_cast<Button&>(Show(R"({"type": "button", "children": [
        {"name": "knob", "size": [9, 9], "pos": [-30, 0], "on": {"selected": {"1": {"pos": [30, 0]}}}, "glide": 0.2}]})"));
    Object& knob = *toggle.Child("knob");
    toggle.SetSelected(true);
    RunSeconds(0.1);
    // Halfway in time the knob has covered three quarters of its 60 units, -30 + 45 = 15, because
    // the glide slows down towards its end.
    EXPECT_NEAR(knob.Offset().x, 15, 3);

    Controller::isGlideEnabled = false;
    toggle.SetSelected(false);
    EXPECT_NEAR(knob.Offset().x, -30, 1e-3);
    // The first glide was cut off with 0.1 s to go. Running on for longer shows that it does not
    // pull the knob away again.
    RunSeconds(0.3);
    EXPECT_NEAR(knob.Offset().x, -30, 1e-3);
}

TEST_F(PackageTest, ATransitionRunsItsStepsInTurnAndCanStartOver) {
    Panel& page = Show(R"({"children": [{"name": "it"}], "transitions": {"t": {"steps": [
        {"target": "it", "time": 0.5, "ease": "linear", "from": {"alpha": 0}},
        {"target": "it", "at": 1, "to": {"visible": false}}]}}})");
    Object& it = *page.Child("it");
    page.GetTransition("t")->Play();
    RunSeconds(0.25);
    EXPECT_NEAR(it.Alpha(), 0.5, 0.02);
    EXPECT_TRUE(it.IsVisible());
    RunSeconds(1);
    EXPECT_EQ(it.Alpha(), 1);
    EXPECT_FALSE(it.IsVisible());
    EXPECT_FALSE(page.GetTransition("t")->IsPlaying());
    page.GetTransition("t")->Play();
    // Read without running a frame, so Play() itself has to put the starting value in place.
    EXPECT_EQ(it.Alpha(), 0);
}

TEST_F(PackageTest, ALoaderPlaysAFolderOfFrames) {
    for (const char* frame : {"0", "1", "2"})
        AddResource(std::string("UI/Test/spark/") + frame + ".svg", R"(<svg width="8" height="8"/>)");
    Loader& loader =
        *Show(R"({"children": [{"name": "it", "type": "loader", "framesPerSecond": 10}]})").Child<Loader>("it");
    loader.SetUrl("Test/spark");
    ASSERT_EQ(loader.FrameCount(), 3);

    int ends = 0;
    loader.PlayFrames(3, 2, {this, [&] { ++ends; }});
    // At 10 frames a second, four changes have passed by 0.45 s: to 1, 2, 0 and 1 again.
    RunSeconds(0.45);
    EXPECT_EQ(loader.GetTexture(), Packages::FindPicture("Test/spark/1"));
    EXPECT_EQ(ends, 0);
    RunSeconds(1);
    EXPECT_EQ(loader.GetTexture(), Packages::FindPicture("Test/spark/2"));
    EXPECT_EQ(ends, 1);

    loader.SetUrl("Test/nothing");
    EXPECT_EQ(loader.FrameCount(), -1);
    EXPECT_FALSE(loader.GetTexture());
}

}  // namespace
