/*
 * Draws small scenes and reads the picture back. A test places tiles, and ColorOf takes a world
 * point through the main camera and the screen to a window pixel, captures the picture and gives
 * the colour there as three hex digits, so place and colour are checked together. Each call
 * captures anew and sees what changed since the last. Tests of the canvas set an overlay, which
 * later captures call again.
 */
#include "engine/device/WindowLoss.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A camera looks straight down on the origin, +z at the top, and sees 10 units from top to bottom there.
class RendererTest : public EngineTest {
protected:
    // At distance 5 a 90 degree view is 2 * 5 * tan(45) = 10 units high, so 160 pixels give 16 to
    // the unit and the 90 columns show 5.625 units.
    RendererTest() {
        Screen::SetWindowSize(90, 160);
        Make(
            R"({"pos": [0, 5, 0], "rot": [90, 0, 0], "components": {"Camera": {"fieldOfView": 90, "background": "#000"}}})");
    }

    /// A flat, unlit square of side 2 with its top at y 0.
    static SceneObject& MakeTile(const std::string& color, const std::string& material = "") {
        // The extra material text lands behind the last field, so it has to begin with a comma.
        return Make(R"({"components": {"MeshRenderer": {"color": ")" + color +
                    R"(", "mesh": [{"box": [2, 0.01, 2]}], "material": {"glow": 1, "rim": "#0000")" + material +
                    "}}}}");
    }

    /// Such as "#f00": each channel to the nearest fifteenth.
    static std::string ColorAt(Vec2 windowPoint) {
        const Pixel pixel = Renderer::Capture().At(static_cast<int>(windowPoint.x), static_cast<int>(windowPoint.y));
        // 255 is 15 * 17, so adding half a step before dividing rounds: 128 gives 136 / 17 = 8,
        // and 255 gives 15, still one digit.
        return fmt::format("#{:x}{:x}{:x}", (pixel.r + 8) / 17, (pixel.g + 8) / 17, (pixel.b + 8) / 17);
    }
    static std::string ColorOf(Vec3 world) {
        return ColorAt(Screen::ToWindowPoint(Camera::Main()->WorldToScreenPoint(world)));
    }

    static long CountLitPixels() {
        return std::ranges::count_if(Renderer::Capture().pixels, [](Pixel pixel) { return pixel.r > 128; });
    }

    static void FillSquare(Canvas& canvas, const Canvas::Style& style, Color color) {
        canvas.DrawQuad(
            style,
            {{{{0, 0}, {0, 0}, color}, {{40, 0}, {1, 0}, color}, {{40, 40}, {1, 1}, color}, {{0, 40}, {0, 1}, color}}});
    }
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysTheyAreNearerOnesInFrontFarOnesInFog) {
    MakeTile("#f00").SetPosition({1.5f, 0, 3});
    MakeTile("#0f0").SetPosition({0.5f, -1, 3});
    SceneObject& far = MakeTile("#fff");
    far.SetLocalPose({{0, -70, -40}, Unturned, Vec3(10)});
    Atmosphere::Current().fogColor = {0, 0, 1};

    // At 300 the screen is a 90 wide strip in the middle, so ColorOf must add a margin of 105.
    for (const int width : {90, 300}) {
        Screen::SetWindowSize(width, 160);
        // Here the green tile lies beneath the red one; at the next point the red one, which
        // begins at x 0.5, leaves it in view.
        EXPECT_EQ(ColorOf({1, 0, 2.5f}), "#f00");
        EXPECT_EQ(ColorOf({0, -1, 3}), "#0f0");
        EXPECT_EQ(ColorOf({-1.5f, 0, 3}), "#000");
        EXPECT_EQ(ColorOf(far.Position()), "#00f");
    }
}

TEST_F(RendererTest, ACameraOfHigherPriorityDrawsButIsNotTheMainOne) {
    const Camera* main = Camera::Main();
    SceneObject& preview = Make(R"({"components": {"Camera": {"priority": 1, "background": "#0ff"}}})");
    EXPECT_EQ(ColorAt({5, 5}), "#0ff");
    EXPECT_EQ(Camera::Main(), main);
    preview.SetActive(false);
    EXPECT_EQ(ColorAt({5, 5}), "#000");
}

TEST_F(RendererTest, CutoffDissolvesAndFlowFillsOnlyTheRendererTheyAreSetOn) {
    auto& tile = *MakeTile("#fff", R"(, "flowColor": "#00f")").Get<MeshRenderer>();
    const long whole = CountLitPixels();
    tile.SetFloat("_cutoff", 0.5f);
    EXPECT_NEAR(CountLitPixels(), whole / 2, whole / 5);
    tile.SetFloat("_cutoff", 0);

    // The twin shares mesh and materials with the tile, so a flow value kept in the material would
    // fill it too, and its lower half, z 2 to 3, would turn blue at 2.5.
    auto& twin = *MakeTile("#fff").Get<MeshRenderer>();
    twin.mesh = tile.mesh;
    twin.materials = tile.materials;
    twin.Object().SetPosition({0, 0, 3});
    tile.SetFloat("_FlowValue", 0.5f);
    EXPECT_EQ(ColorOf({0, 0, -0.5f}), "#00f");
    EXPECT_EQ(ColorOf({0, 0, 0.5f}), "#fff");
    EXPECT_EQ(ColorOf({0, 0, 2.5f}), "#fff");
}

TEST_F(RendererTest, TheTextureOffsetMovesTheTexture) {
    AddResource(
        "halves.svg",
        R"(<svg width="16" height="16"><rect width="16" height="16" fill="#00f"/><rect width="8" height="16" fill="#f00"/></svg>)");
    auto& tile = *MakeTile("#fff", R"(, "texture": "halves", "tileSize": 2)").Get<MeshRenderer>();
    // With a tile size of 2, x 0.5 reads the texture at 0.25, in the red half; the offset moves
    // that to 0.75, in the blue.
    EXPECT_EQ(ColorOf({0.5f, 0, 0}), "#f00");
    tile.textureOffset.x = 0.5f;
    EXPECT_EQ(ColorOf({0.5f, 0, 0}), "#00f");
}

TEST_F(RendererTest, ABlobShadowEndsAtTheFloorsEdge) {
    MakeTile("#fff");
    MakeTile("#0f0").SetPosition({2, -1, 0});
    Make(R"({"pos": [1, 0, 0], "components": {"BlobShadow": {"radius": 1}}})");
    EXPECT_EQ(ColorOf({-0.5f, 0, 0}), "#fff");
    // Compares text: digits sort before letters, so anything below "#c" has a red channel of at
    // most 11.
    EXPECT_LT(ColorOf({0.7f, 0, 0}), "#c");
    // The shadow's radius reaches x 2, but the floor stops at 1, and the green tile a unit lower
    // has to stay clear.
    EXPECT_EQ(ColorOf({1.3f, 0, 0}), "#0f0");
}

TEST_F(RendererTest, ACrowdIsOneDrawCallAndWhatIsOutOfViewIsLeftOut) {
    Make(R"({"children": [{"grid": {"count": [3, 1, 101], "step": [1, 0, 2]},
                           "components": {"MeshRenderer": {"mesh": [{"box": 0.2}]}}}]})");
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::LastCounts().drawCalls, 1);
    // The view spans z -5 to 5, so of the 101 rows those at -4, -2, 0, 2 and 4 remain: 3 * 5 boxes
    // of 12 triangles.
    EXPECT_EQ(Renderer::LastCounts().triangles, 3 * 5 * 12);
}

/// The driver would draw into a window that is gone, and may crash doing so.
TEST_F(RendererTest, NothingIsDrawnOnceTheWindowIsLostNotEvenLaterInTheFrameInWhichThatIsNoticed) {
    Make(R"({"components": {"MeshRenderer": {"mesh": [{"box": 0.2}]}}})");
    Renderer::SetOverlay({this, [&](Canvas& canvas) {
                              Window::NoteLoss(Window::Loss::Window);
                              FillSquare(canvas, {}, {1, 0, 0});
                          }});
    Renderer::DrawFrame();
    // The box was drawn before the overlay noted the loss; the square that follows must not be
    // counted.
    EXPECT_EQ(Renderer::LastCounts().drawCalls, 1);
}

TEST_F(RendererTest, ASkinDressesItsOwnPartsButNotWhatTheFigureTakesUp) {
    SceneObject& figure = Make(R"({"children": [{"name": "skinRender", "components": {"SkinnedMeshRenderer": {}}},
        {"name": "arm", "components": {"MeshRenderer": {}}}, {"name": "shield", "components": {"MeshRenderer": {"material": {}}}}]})");
    Make(R"({"name": "weapon", "components": {"MeshRenderer": {}}})").SetParent(&figure);
    const auto gold = std::make_shared<const Material>();
    figure.GetInChildren<SkinnedMeshRenderer>()->SetSharedMaterial(gold);
    // The arm names no material and takes the skin's; the shield has its own, and the weapon
    // joined from outside.
    for (const std::string part : {"arm", "shield", "weapon"})
        EXPECT_EQ(&figure.Find(part)->Get<MeshRenderer>()->MaterialAt(0) == gold.get(), part == "arm") << part;
}

TEST_F(RendererTest, TheCanvasBlendsClipsAndSeesWhatIsWrittenToATextureLater) {
    // A width of 290 leaves a margin of 100, so window x 115 is canvas x 15, inside the clip from
    // 10 to 20.
    Screen::SetWindowSize(290, 160);
    Texture atlas(1, 1);
    Renderer::SetOverlay({this, [&](Canvas& canvas) {
                              FillSquare(canvas, {}, {1, 0, 0});
                              canvas.SetClip(Canvas::Area{{10, 10}, {20, 20}});
                              FillSquare(canvas, {.texture = &atlas, .isAdditive = true}, {0, 1, 0});
                          }});
    EXPECT_EQ(ColorAt({115, 15}), "#f00");

    Image dot(1, 1);
    dot.At(0, 0) = Pixel::From({});
    atlas.Write(0, 0, dot);
    EXPECT_EQ(ColorAt({115, 15}), "#ff0");
    EXPECT_EQ(ColorAt({115, 25}), "#f00");
}

TEST_F(RendererTest, AHostedObjectShowsOnTheCanvasAndNotInTheWorld) {
    SceneObject& cube = Make(R"({"components": {"MeshRenderer": {"material": {"glow": 1, "rim": "#0000"},
                                 "mesh": [{"box": 1, "pos": [0, 1, 0], "color": "#0f0"}]}}})");
    {
        // The cube is kept out of the world for as long as this lives; after the block it is drawn
        // there again.
        Hosting hosting;
        hosting.object = cube;
        // Ten pixels to the unit with the origin at row 30 puts the box, one unit up, at row 20,
        // covering 15 to 25; row 30 stays black.
        Renderer::SetOverlay({this, [&](Canvas& canvas) { canvas.DrawObject(cube, {20, 30}, 10); }});
        EXPECT_EQ(ColorAt({20, 20}), "#0f0");
        EXPECT_EQ(ColorAt({20, 30}), "#000");
        EXPECT_EQ(ColorOf(Zero), "#000");
    }
    EXPECT_EQ(ColorOf(Zero), "#0f0");
}

}  // namespace
