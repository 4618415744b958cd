#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/resources/ResHelper.h"
#include "framework/ui/UIManager.h"
#include "screens/slot/SlotModelButton.h"
#include "support/UiTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands in for the slot screen, and notes what it is told.
class SlotScreen final : public BaseWindow {
public:
    SlotScreen() : BaseWindow("SlotWindow") {}

    // Static because the UI manager creates the window from its registered type, and the test
    // holds no instance to ask.
    static inline std::vector<std::string> told;

private:
    void OnInit() override { LoadContent({"Test", "Empty"}); }
    void HandleMessage(int msgId, const std::any& data) override {
        // Gives "1 lever" for message 1 from the object named lever. The cast throws if a message
        // carries anything but a std::string.
        told.push_back(std::to_string(msgId) + " " + std::any_cast<std::string>(data));
    }
};

using SlotModelButtonTest = UiTest;

TEST_F(SlotModelButtonTest, SinksAlongItsOwnAxisLightsUpAndShowsItsCountWithEitherRenderer) {
    // What draws the button: its own mesh, or the part of a figure that its skinned renderer dresses.
    for (const char* renderer : {R"("MeshRenderer": {})", R"("SkinnedMeshRenderer": {"root": "."})"}) {
        SCOPED_TRACE(renderer);
        SceneObject& object = Make(R"({"name": "button", "pos": [0, 1, 0], "rot": [90, 0, 0], "components": {)" +
                                   std::string(renderer) + R"(,
            "SlotModelButton": {"freeSpinCountTexs": ["UI/Art/star", "UI/Art/gold", "UI/Art/gold", "UI/Art/gold",
                                                      "UI/Art/gold", "UI/Art/lock"]}},
            "children": [{"name": "part", "components": {"MeshRenderer": {}}}]})");
        SlotModelButton& button = *object.Get<SlotModelButton>();
        // In the first round this is the button's own renderer. In the second the button has only
        // a skinned one, so the child's mesh renderer is found.
        const MeshRenderer& drawn = *object.GetInChildren<MeshRenderer>();
        const auto look = [&drawn] { return drawn.MaterialAt(0); };

        button.On();
        RunSeconds(0.3);
        // The quarter turn about x lays the button's own up axis along the world's z. Sinking by
        // 0.1 therefore changes z and leaves y at 1; a move along the world's axis would show in
        // y.
        EXPECT_THAT(object.Position(), IsAt(0, 1, -0.1f));
        EXPECT_FLOAT_EQ(look().color.r, 1.3f);
        button.OnOff();
        RunSeconds(0.4);
        EXPECT_THAT(object.Position(), IsAt(0, 1, 0));
        EXPECT_FLOAT_EQ(look().color.r, 1);

        // One free spin shows the first of the six pictures and none shows the last. A count of 6
        // lies past the last index, 5, and shows the first again. An index that is off by one
        // would bring up one of the gold pictures between them.
        for (const auto& [count, picture] : {std::pair{1, "UI/Art/star"}, {6, "UI/Art/star"}, {0, "UI/Art/lock"}}) {
            button.SetFreeSpinCount(count);
            EXPECT_EQ(look().texture, Assets::Load<Texture>(picture)) << count;
        }
        // The frame after the destroy lets this button go before the next round makes another.
        object.Destroy();
        RunFrames(1);
    }
}

TEST_F(SlotModelButtonTest, APressOnItsOwnColliderTellsTheSlotScreenWhileThatIsShown) {
    // SlotScreen loads this layout in OnInit, so it has to exist before the window is opened.
    AddResource("UI/Test/Empty.json", R"({"children": []})");
    ResHelper::Init();
    UIManager& windows = UIManager::Singleton();
    windows.Init();
    windows.ReqisterWindowType("SlotWindow", WindowType::Of<SlotScreen>(), true);

    const Camera& camera = *Make(R"({"pos": [0, 0, -10], "components": {"Camera": {}}})").Get<Camera>();
    Make(R"({"name": "lever", "pos": [0, 0, 0], "components": {"BoxCollider": {}, "MeshRenderer": {},
        "SlotModelButton": {}}})");
    // A collider in front of the left half of the lever, and an object beside it that has no collider.
    Make(R"({"name": "cover", "pos": [-0.3, 0, -2], "components": {"BoxCollider": {"size": [0.4, 1, 0.2]}}})");
    Make(R"({"name": "bare", "pos": [2, 0, 0], "components": {"MeshRenderer": {}}})");

    // Held for a few frames, which still make one press.
    const auto press = [&camera](Vec3 at) {
        // Only x and y go to the mouse; the point's depth is dropped.
        const Vec3 point = camera.WorldToScreenPoint(at);
        Input::FeedMouseMove({point.x, point.y});
        Input::FeedMouseButton(0, true);
        RunFrames(3);
        Input::FeedMouseButton(0, false);
        RunFrames(1);
        // Hands back what this press caused and leaves the list empty for the next one.
        return std::exchange(SlotScreen::told, {});
    };
    // The cover spans x from -0.5 to -0.1 and stands nearer to the camera. A press at 0.3 passes
    // it and meets the lever, while one at -0.3 meets the cover first.
    const Vec3 lever{0.3f, 0, 0}, cover{-0.3f, 0, 0}, bare{2, 0, 0};
    EXPECT_THAT(press(lever), IsEmpty()) << "the screen is not open";

    windows.OpenWindow("SlotWindow", UILayer::HUD);
    EXPECT_THAT(press(lever), ElementsAre("1 lever"));
    EXPECT_THAT(press(cover), IsEmpty());
    EXPECT_THAT(press(bare), IsEmpty());

    // Hidden, not closed: a window that merely exists must not get the message.
    windows.HideWindow("SlotWindow");
    EXPECT_THAT(press(lever), IsEmpty());
}

}  // namespace
