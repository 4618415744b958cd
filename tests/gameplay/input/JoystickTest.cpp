/*
 * Drives a Joystick with made-up drag points and checks both the value it gives and where its
 * picture is drawn. The fixture builds a bare view of a root and a thumb, and MakeStick attaches
 * it and runs a frame before the test starts dragging. Positions are compared in screen pixels,
 * whereas the stick's own delta is in interface units.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Stage.h"
#include "gameplay/input/Joystick.h"
#include "screens/bindings/UIExport_JoystickByName.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class JoystickTest : public EngineTest {
protected:
    JoystickTest() {
        Screen::SetWindowSize(540, 960);
        view.root = ui::Make<ui::Panel>();
        view.centerImage = ui::Make<ui::Picture>();
        view.centerImage->SetSize({80, 80});
        view.root->AddChild(*view.centerImage);
        ui::Root::Instance().AddChild(*view.root);
    }

    Joystick& MakeStick(const std::string& fields) {
        auto& stick = *Make(R"({"components": {"Joystick": )" + fields + "}}").Get<Joystick>();
        stick.SetRadius(100);
        stick.SetUIJoystickView(&view);
        RunFrames(1);
        return stick;
    }

    // Interface y runs downwards and screen y upwards, so the centre is flipped before it is
    // compared with a drag point.
    static Vec3 OnScreen(const ui::Object& object) { return {ui::Stage::FlipY(object.GlobalCenter()), 0}; }

    UIExport_JoystickByName view;
};

TEST_F(JoystickTest, TheThumbEasesToItsLimitAndTheViewGoesHomeAfterTheDrag) {
    Joystick& stick = MakeStick(R"({"anchor": [0.5, 0.25]})");
    EXPECT_EQ(stick.radius, 62.5f);
    stick.UpdatePos({100, 200}, {100, 500});
    // The pull of 300 pixels is cut to the limit of 127.5, and one update covers half the way
    // there.
    EXPECT_THAT(stick.curDelta, IsAt(0, 0, 127.5f / 2, 0.01f));
    for (int step = 0; step < 30; ++step) stick.UpdatePos({100, 200}, {100, 500});
    EXPECT_THAT(OnScreen(*view.root), IsAt(100, 200, 0, 0.01f));
    // The limit is in interface units: 127.5 * 540 / 720 is about 95.6 pixels above the base.
    EXPECT_THAT(OnScreen(*view.centerImage), IsAt(100, 200 + 127.5f * 540 / 720, 0, 0.01f));

    stick.StopDrag();
    RunSeconds(0.5);
    EXPECT_THAT(stick.curDelta, IsAt(0, 0, 127.5f, 0.01f));
    // Home is the anchor: 0.5 * 540 = 270 and 0.25 * 960 = 240. The delta, however, keeps its last
    // value.
    EXPECT_THAT(OnScreen(*view.centerImage), IsAt(270, 240, 0, 0.01f));
}

TEST_F(JoystickTest, AFixedStickMovesOnlyItsThumb) {
    Joystick& stick = MakeStick(R"({"isFixedPos": true})");
    const Vec3 base = OnScreen(*view.root);
    stick.UpdatePos({100, 200}, {60, 200});
    // 40 pixels to the left, of which one update covers half.
    EXPECT_THAT(stick.curDelta, IsAt(-20, 0, 0, 0.01f));
    EXPECT_EQ(OnScreen(*view.root), base);
}

}  // namespace
