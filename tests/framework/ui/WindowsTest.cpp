/*
 * Drives UIManager through opening, hiding, closing, layering and messaging windows, with small
 * test windows that write down which of their hooks run. The fixture registers the classes, sets
 * the manager up and adds the probe window; the last tests leave that out and check how the set-up
 * fails. Other tests cover what windows rely on: tweens, loaders, graphs that host pooled models,
 * and packages from the update folder. Much of the evidence is the order of the recorded hooks, so
 * it matters when a test takes them.
 */
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Bundle.h"
#include "engine/ui/Graph.h"
#include "engine/ui/Label.h"
#include "engine/ui/Loader.h"
#include "framework/core/EventDispatcher.h"
#include "framework/core/EventID.h"
#include "framework/resources/ResHelper.h"
#include "framework/resources/bundles/IOTools.h"
#include "framework/ui/CommonWindow.h"
#include "framework/ui/MyUILoader.h"
#include "framework/ui/PosInfo.h"
#include "framework/ui/UIAnimTool.h"
#include "framework/ui/UIEffectAutoDestory.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "support/UiTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> hooks;

// Empties the record as it returns it, so an expectation lists what has happened since the last
// take.
std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

class Probe final : public BaseWindow {
public:
    Probe() : BaseWindow("Probe") {}

private:
    // "init" is written after the content is in, so a load that throws leaves no entry.
    void OnInit() override {
        LoadContent({"Test", "Probe"});
        hooks.emplace_back("init");
    }
    void OnShown() override { hooks.emplace_back("shown"); }
    void OnHide() override { hooks.emplace_back("hide"); }
    void OnClose() override { hooks.emplace_back("close"); }
    void HandleMessage(int msgId, const std::any&) override { hooks.push_back("message " + std::to_string(msgId)); }
};

/// Its content is missing.
class Broken final : public BaseWindow {
public:
    Broken() : BaseWindow("Broken") {}

private:
    void OnInit() override { LoadContent({"Test", "Missing"}); }
    // Recorded so that a test can see that a window whose set-up failed is not told to hide.
    void OnHide() override { hooks.emplace_back("hide"); }
};

class WindowsTest : public UiTest {
protected:
    WindowsTest() {
        // The names of the children matter: Probe has no code for dragging or closing, yet it is
        // moved by "dragArea" and closed by "closeButton", which the base class finds by name.
        AddResource("UI/Test/Probe.json", R"({"children": [{"name": "frame", "size": [400, 400], "children": [
            {"name": "dragArea", "type": "graph"},
            {"name": "closeButton", "type": "button", "anchor": "topRight", "size": [80, 80]}]}]})");
        ResHelper::Init();
        // Must come before Init, which throws when a window entry has no class. Probe has no
        // entry, and Init would throw for that as well, so it is registered afterwards by itself.
        CSWindowRegister::AddClasses<CommonWindow>();
        windows.Init();
        windows.ReqisterWindowType("Probe", WindowType::Of<Probe>(), true);
    }

    BaseWindow& Open(UILayer layer = UILayer::HUD) { return *windows.OpenWindow("Probe", layer); }

    UIManager& windows = UIManager::Singleton();
};

TEST_F(WindowsTest, HooksAndEventsComeInOrderThroughAWindowsLife) {
    for (const int id : {EventID::WindowOpen, EventID::WindowClose})
        EventDispatcher::Singleton().AddListener(id, [](int evtId, const std::any& name) {
            hooks.push_back(std::to_string(evtId) + std::any_cast<std::string>(name));
        });

    // No window exists yet, so the message goes nowhere and does not bring one into being.
    windows.SendWindowMessage("Probe", 1);
    const Ref<BaseWindow> first = Open();
    // Opening a window that is already open runs no hook and sends no event.
    Open();
    // 60 is the id of WindowOpen followed by the window's name; 61 below is WindowClose.
    EXPECT_THAT(TakeHooks(), ElementsAre("init", "60Probe", "shown"));

    windows.HideWindow("Probe");
    windows.HideWindow("Probe");
    // A hidden window still exists and still receives messages.
    windows.SendWindowMessage("Probe", 2);
    EXPECT_FALSE(windows.IsWindowOpen("Probe"));
    EXPECT_TRUE(windows.CanOprScene());
    // The hidden window is used again, so there is no second "init", and it moves to the layer now
    // asked for.
    EXPECT_EQ(&Open(UILayer::Popup), first.Get());
    EXPECT_EQ(first->Parent(), windows.GetLayerRoot(UILayer::Popup));
    EXPECT_THAT(TakeHooks(), ElementsAre("61Probe", "hide", "message 2", "60Probe", "shown"));

    // Closing destroys the window, which empties `first`; the second close and the message after
    // it find nothing. Opening it later begins with "init" again.
    windows.CloseWindow("Probe");
    windows.CloseWindow("Probe");
    windows.SendWindowMessage("Probe", 3);
    EXPECT_FALSE(first);
    Open();
    EXPECT_THAT(TakeHooks(), ElementsAre("close", "61Probe", "hide", "init", "60Probe", "shown"));

    EXPECT_FALSE(windows.OpenWindow("GoldItem", UILayer::HUD));
    EXPECT_EQ(TimesLogged("窗口类没有注册:GoldItem"), 1);
}

TEST_F(WindowsTest, AWindowWhoseShowFailsIsNotOpen) {
    constexpr auto NoSuchLayer = static_cast<UILayer>(9);
    // The window object is made and returned even though there is no layer to show it on, but it
    // does not count as open.
    EXPECT_TRUE(windows.OpenWindow("Probe", NoSuchLayer));
    EXPECT_EQ(TimesLogged("窗口root节点为空"), 1);
    EXPECT_FALSE(windows.IsWindowOpen("Probe"));
    EXPECT_THAT(windows.ShownWindows(), IsEmpty());
    Open();
    EXPECT_THAT(TakeHooks(), ElementsAre("init", "shown"));

    windows.ReqisterWindowType("Broken", WindowType::Of<Broken>(), true);
    // The exception passes through OpenWindow to the caller. The half-made window must be
    // forgotten, and Probe, opened earlier, must stay as it was.
    EXPECT_THROW(windows.OpenWindow("Broken", UILayer::HUD), ContentError);
    EXPECT_FALSE(windows.IsWindowOpen("Broken") || windows.GetWindow("Broken"));
    EXPECT_THAT(windows.ShownWindows(), ElementsAre("Probe"));
    EXPECT_THAT(TakeHooks(), IsEmpty());
}

TEST_F(WindowsTest, AButtonClickSoundsTheBasePackagesItemButton) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // There is no such file among the audio resources, so the click heard below has to come from
    // elsewhere.
    EXPECT_FALSE(Resources::Read("Audio/button.wav"));
    Tap(*Show(R"({"children": [{"name": "it", "type": "button", "size": [200, 200]}]})").Child("it"));
    EXPECT_THAT(Audio::Render(0.05f), Contains(Gt(3000)));
    Audio::Close();
}

TEST_F(WindowsTest, OpeningRaisesAWindowUnlessAnotherHasAHigherOrder) {
    Open();
    windows.OpenWindow("CommonWindow", UILayer::HUD, false);
    // ShownWindows runs from the bottom to the top: opening Probe again moves it above
    // CommonWindow.
    Open();
    EXPECT_THAT(windows.ShownWindows(), ElementsAre("CommonWindow", "Probe"));
    // With order 5 CommonWindow stays on top, even when Probe is opened after it.
    windows.OpenWindow("CommonWindow", UILayer::HUD, false, 5);
    Open();
    EXPECT_THAT(windows.ShownWindows(), ElementsAre("Probe", "CommonWindow"));

    // With false CommonWindow is spared; with true nothing stays open.
    windows.CloseAllWindow(false);
    EXPECT_THAT(windows.ShownWindows(), ElementsAre("CommonWindow"));
    windows.CloseAllWindow(true);
    EXPECT_THAT(windows.ShownWindows(), IsEmpty());
}

TEST_F(WindowsTest, ATouchOnItsContentRaisesOnlyAWindowThatAsksForIt) {
    BaseWindow& window = Open();
    windows.OpenWindow("CommonWindow", UILayer::HUD);
    Tap(*window.DragArea());
    EXPECT_FALSE(window.IsTop());

    window.SetBringToFontOnClick(true);
    // A touch in the corner of the screen misses the frame of 400 by 400, so it must not raise the
    // window even now that raising is switched on.
    Down({10, 10});
    Lift();
    EXPECT_FALSE(window.IsTop());
    Tap(*window.DragArea());
    EXPECT_TRUE(window.IsTop());
}

TEST_F(WindowsTest, APackagesLoaderReportsAPictureThatCouldNotBeFetched) {
    auto* loader = Show(R"({"children": [{"name": "icon", "type": "loader"}]})").Child<MyUILoader>("icon");
    ASSERT_TRUE(loader);
    loader->SetUrl("avatar.png");
    // Reports the failure by hand, so no picture has to be fetched; the line joins the address
    // that was set and the reason given.
    loader->OnFetchFailed("timed out");
    EXPECT_EQ(TimesLogged("load avatar.png failed: timed out"), 1);
}

TEST_F(WindowsTest, AWindowClosedByItsOwnButtonTakesItsPendingTweensAndCallsAlong) {
    BaseWindow& window = Open();
    window.ShowAnim(TapAnim::scale, 0.98f, 1, 1.02f, 1, 1);
    UIAnimTool::DelayScaleFadeShow(window.DragArea(), 0.5f);
    // Bound to the window, so it must be dropped when the window closes. It is due after 0.5
    // seconds and the test runs 1 second, so "late" would show up among the hooks.
    Tweens::DelayedCall(0.5f, {&window, [] { hooks.emplace_back("late"); }});
    Tap(*windows.GetWindowChildByPath("Probe/frame/closeButton"));
    RunSeconds(1);
    EXPECT_THAT(hooks, ElementsAre("init", "shown", "close", "hide"));
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(WindowsTest, AWindowIsDraggedByItsFrameAndPopsBeforeItCloses) {
    BaseWindow& window = Open();
    Down({360, 640});
    // Moves the pointer from (360, 640) by 30 to the right and 40 up, and the window follows by
    // just that.
    MoveTo({390, 600});
    Lift();
    EXPECT_EQ(window.Position(), Vec2(30, -40));

    window.CloseAnimDefault();
    // The content first swells beyond its size; by 0.25 seconds the window is closed and gone, not
    // merely hidden.
    RunSeconds(0.15);
    EXPECT_GT(window.ContentPane()->Scale().x, 1);
    RunSeconds(0.1);
    EXPECT_FALSE(windows.IsWindowInit("Probe"));
}

TEST_F(WindowsTest, APathSaysWhereItBreaks) {
    Open();
    // Each break has a line of its own: a window that is not there, a graph asked for a child, and
    // a panel without that child, which is reported with its name and its place in the path,
    // counting the window as 0.
    for (const auto& [path, line] : {std::pair{"Other/frame", "win is null"},
                                     {"Probe/frame/dragArea/x", "1 tempobj is null"},
                                     {"Probe/frame/x", "2 tempobj is null x 2"}}) {
        EXPECT_FALSE(windows.GetWindowChildByPath(path));
        EXPECT_EQ(TimesLogged(line), 1);
    }
}

TEST_F(WindowsTest, AGraphHandsItsFormerModelBackToThePool) {
    AddResource("Prefab/Toy.json", "{}");
    auto* graph = dynamic_cast<ui::Graph*>(Open().DragArea());
    const Ref<SceneObject> toy = UIManager::ShowEft("Toy", graph, true, true, 100);
    // Shows the object that the graph already hosts. Handing back the former model without
    // comparing the two would park the one about to be shown.
    UIManager::ShowObj(toy, graph, 50, false);
    RunFrames(1);
    ASSERT_TRUE(toy) << "showing it again does not hand it back";
    EXPECT_THAT(toy->LocalScale(), IsAt(50, 50, 50));

    // A model that cannot be found still clears the graph, and the toy goes back to the pool,
    // where CreateModel finds it.
    EXPECT_FALSE(UIManager::ShowEft("Nothing", graph, true, true, 100));
    EXPECT_FALSE(graph->Hosted());
    EXPECT_EQ(ResHelper::CreateModel("Toy", Zero), toy.Get());
}

TEST_F(WindowsTest, APackageInTheUpdateFolderWins) {
    // The preferences are opened before IOTools::Init here, and both come before the update path
    // is used.
    Preferences::Open(folder);
    IOTools::Init();
    ASSERT_TRUE(WriteFile(folder + "/new/UI/Test/Probe.json", R"({"name": "updated"})"));
    IOTools::writeStringToUpdateDir("test", "here");
    // The package "Test" is looked for in a bundle named ui_ and its name in small letters. Its
    // Probe replaces the one that the fixture added.
    Bundle::Pack(folder + "/new", IOTools::getUpdateResPath("ui_test.aab"));
    EXPECT_EQ(Open().ContentPane()->name, "updated");
}

TEST_F(WindowsTest, ALoaderDrawsABundledTextureInPlaceOfItsAnimationAndKeepsItWhenTheNextIsMissing) {
    Preferences::Open(folder);
    IOTools::Init();
    Bundle::Pack(TestFile("framework/resources/bundles/t_stripes"), IOTools::getUpdateResPath("t_stripes.aab"));
    AddResource("UI/Test/spark/0.svg", R"(<svg width="8" height="8"/>)");
    auto* loader =
        Show(R"({"children": [{"name": "it", "type": "loader", "size": [720, 1280]}]})").Child<ui::Loader>("it");
    loader->SetUrl("Test/spark");
    // The loader has to hold an animation of one frame first, or the test could not show that the
    // texture takes its place.
    ASSERT_EQ(loader->FrameCount(), 1);

    windows.LoadTextureToLoader(nullptr, "stripes");
    // The two names that lead to no texture come after the good one and must not wipe it out. One
    // error is logged between them.
    for (const char* name : {"Stripes", "", "missing"}) windows.LoadTextureToLoader(loader, name);
    RunSeconds(0.5);

    const Image frame = Renderer::Capture();
    const Pixel middle = frame.At(frame.width / 2, frame.height / 2);
    // Strong red and blue with little green at the centre of the screen, which the loader fills,
    // come from the texture.
    EXPECT_TRUE(middle.r > 200 && middle.g < 50 && middle.b > 200);
    EXPECT_EQ(TimesLogged("Load bundle error"), 1);
}

TEST_F(WindowsTest, TheOverlayShowsATipForAWhileAndOneEffectASecond) {
    AddResource("Effect/puff.json", "{}");
    ui::Panel& overlay = *windows.OpenWindow<CommonWindow>(UILayer::God)->ContentPane();
    windows.SendWindowMessage("CommonWindow", CommonMessage::Tip, std::string("Hello"));
    EXPECT_EQ(overlay.Find<ui::Label>("tip/Txt")->Text(), "Hello");
    EXPECT_TRUE(overlay.Find("tip/Txt")->IsOnScreen());

    // Requests come at 0, 0.5 and 1.5 seconds. The second is too soon after the first and adds
    // nothing; the third is accepted, which makes two effects.
    for (const auto& [seconds, effects] : {std::pair{0.5, 1}, {1.0, 1}, {1.0, 2}}) {
        windows.SendWindowMessage("CommonWindow", CommonMessage::ScreenEffect, PosInfo{.name = "puff"});
        EXPECT_EQ(overlay.Find<ui::Graph>("screenGraph")->Hosted()->ChildCount(), effects);
        RunSeconds(seconds);
    }
    EXPECT_EQ(overlay.Find("tip")->Alpha(), 0);
}

TEST_F(WindowsTest, PopsShowAndHideAnObjectAndLeaveItAsItWas) {
    ui::Panel& it = Show("{}");
    // Even with no delay the object is hidden at once and appears in the next frame, starting at a
    // tenth of its size.
    UIAnimTool::DelayScaleFadeShow(&it, 0);
    EXPECT_FALSE(it.IsVisible());
    RunFrames(1);
    EXPECT_TRUE(it.IsVisible());
    EXPECT_EQ(it.Scale().x, 0.1f);
    RunSeconds(0.2);
    EXPECT_EQ(it.Alpha(), 1);
    RunSeconds(0.35);
    EXPECT_EQ(it.Scale().x, 1);

    UIAnimTool::DelayScaleFadeHide(&it, 0.1f);
    RunSeconds(0.3);
    EXPECT_TRUE(it.IsVisible());
    RunSeconds(0.2);
    EXPECT_FALSE(it.IsVisible());
    // Hiding shrinks and fades the object, so both values must be put back, or it would come up
    // invisible when shown again.
    EXPECT_EQ(it.Scale().x, 1);
    EXPECT_EQ(it.Alpha(), 1);
    EXPECT_EQ(UIAnimTool::DelayShow(nullptr), -1);

    int popped = 0;
    UIAnimTool::DoRubberAnim(&it, TapAnim::scale, 0.9f, 0.1f, 1.15f, 0.1f, 0.05f, {this, [&] { ++popped; }});
    // The scale reaches 0.9 after 0.1 seconds, 1.15 after 0.2 and 1 again after 0.25, when the
    // callback runs once.
    for (const auto& [seconds, scale] : {std::pair{0.1, 0.9f}, {0.1, 1.15f}, {0.05, 1.0f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(it.Scale().x, scale, 0.01f) << scale;
    }
    EXPECT_EQ(it.Scale().x, 1);
    EXPECT_EQ(popped, 1);
    RunSeconds(1);
    EXPECT_EQ(popped, 1);
}

TEST_F(WindowsTest, AnEffectRemovesItselfAfterEachShowingAndReportsOnce) {
    // The component type must be known before the template that names it in its JSON is read.
    ComponentTypes::Register<UIEffectAutoDestory>();
    AddResource("Prefab/Effect/puff.json", R"({"components": {"UIEffectAutoDestory": {"lifeTime": 1}}})");
    SceneObject& effect = *ResHelper::CreateEft("puff", Zero);
    effect.Get<UIEffectAutoDestory>()->SetCmp([] { hooks.emplace_back("done"); });
    for (int showing = 0; showing < 2; ++showing) {
        RunSeconds(0.9);
        EXPECT_TRUE(effect.IsActive());
        RunSeconds(0.2);
        // Getting the same object back shows that it had gone to the pool, and it also begins the
        // next showing. The second round proves that the life time of 1 second starts anew.
        EXPECT_EQ(ResHelper::CreateEft("puff", Zero), &effect);
    }
    // Two showings have ended but the callback ran for the first alone.
    EXPECT_THAT(hooks, ElementsAre("done"));
}

/// What the window manager's set-up throws; empty when it goes through.
template <class Error>
std::string WhatInitThrows() {
    try {
        UIManager::Singleton().Init();
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

using WindowsBeforeInit = UiTest;

// The layer file has "Bottom" but no "MainUI"; the message must give both the file and the missing
// layer.
TEST_F(WindowsBeforeInit, ALayerThatThePackageLacksIsAContentErrorThatNamesIt) {
    AddResource("UI/Base/UILayer.json", R"({"children": [{"name": "Bottom"}]})");
    EXPECT_THAT(WhatInitThrows<ContentError>(), HasSubstr(R"(UI/Base/UILayer.json: "MainUI" is missing)"));
}

TEST_F(WindowsBeforeInit, AWindowClassWithoutItsEntryFailsTheStartWithItsName) {
    // Registers a class for which the game's list of windows has no entry, the reverse of the case
    // in the last test.
    CSWindowRegister::AddClasses<Probe>();
    EXPECT_THAT(WhatInitThrows<std::logic_error>(), HasSubstr("the window class Probe has no entry"));
}

/// The engine alone, with no game types known.
TEST(WindowRegistry, AWindowWithoutItsClassFailsTheStartWithItsName) {
    Engine::Start(Resources::DefaultFolder());
    // One class is not enough: the list also has MainWindow, and Init must stop at it by name.
    // This holds as long as nothing in the process has registered that class before.
    CSWindowRegister::AddClasses<CommonWindow>();
    EXPECT_THAT(WhatInitThrows<std::logic_error>(), HasSubstr("the window MainWindow has no class"));
}

}  // namespace
