/*
 * Projects a world point, turns it back into a ray, and resizes the window, which is shared state,
 * to see which part of it the screen takes up.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAndNoPortraitScreenLosesWidth) {
    const Camera& camera =
        *Make(R"({"pos": [1, 10, -8], "rot": [50, 0, 0], "components": {"Camera": {}}})").Get<Camera>();
    const Vec3 aheadAndRight{3, 0, 4};
    const Vec3 point = camera.WorldToScreenPoint(aheadAndRight);
    EXPECT_GT(point.x, 270);
    EXPECT_GT(point.y, 480);
    const auto ray = camera.ScreenPointToRay(point);
    EXPECT_THAT(ray.direction, IsNear(Normalized(aheadAndRight - ray.origin), 1e-4f));

    Screen::SetWindowSize(540, 1200);
    EXPECT_NEAR(camera.WorldToScreenPoint(aheadAndRight).x, point.x, 0.01f);
}

TEST_F(CameraTest, AWideWindowShowsAPortraitViewInItsMiddle) {
    Screen::SetWindowSize(600, 800);
    EXPECT_EQ(Screen::Size(), Vec2(600, 800));
    Screen::SetWindowSize(1600, 800);
    EXPECT_EQ(Screen::Size(), Vec2(450, 800));
    // The 450 wide screen leaves (1600 - 450) / 2 = 575 columns on either side, so x is 800 - 575
    // = 225; y is counted from the bottom, 800 - 100 = 700.
    EXPECT_EQ(Screen::FromWindowPoint({800, 100}), Vec2(225, 700));
}

}  // namespace
