/*
 * Draws small pages into a Recorder, a Canvas that keeps measurements instead of pixels, and
 * checks fills, text and hosted objects by their bounds and area. DrawAlone builds a page around
 * the JSON keys it is given, has the stage draw it and disposes of it, so that a later drawing is
 * not mixed with an earlier one. The test of single letters goes to TextLayout directly and
 * compares glyph pointers.
 */
#include "engine/ui/Fonts.h"
#include "engine/ui/Graph.h"
#include "engine/ui/TextLayout.h"
#include "support/UiTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

/// Measures what is drawn.
struct Recorder final : Canvas {
    // Starts inside out, so that the first vertex sets both corners. When nothing is drawn,
    // Extent() is minus infinity.
    Area bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    float area = 0;
    SceneObject* object = nullptr;
    Vec2 origin{};
    float pixelsPerUnit = 0;

    void DrawTriangles(const Style&, std::span<const Vertex> vertices) override {
        for (const Vertex& vertex : vertices)
            bounds = {glm::min(bounds.low, vertex.position), glm::max(bounds.high, vertex.position)};
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 a = vertices[i + 1].position - vertices[i].position;
            const Vec2 b = vertices[i + 2].position - vertices[i].position;
            // Half the cross product of two edges, made absolute so that the winding does not
            // matter. Overlapping triangles would count twice.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    void SetClip(std::optional<Area>) override {}
    void DrawObject(SceneObject& drawn, Vec2 at, float scale, Quat) override {
        object = &drawn;
        origin = at;
        pixelsPerUnit = scale;
    }

    Vec2 Extent() const { return bounds.high - bounds.low; }
};

class DrawingTest : public UiTest {
protected:
    DrawingTest() {
        Fonts::Register("test", "gameDefaultFont.ttf");
        Fonts::SetDefault("test");
    }

    static Recorder Draw() {
        Recorder recorder;
        Stage::Draw(recorder);
        return recorder;
    }

    /// One object of 200 by 100, in the top left corner.
    static Recorder DrawAlone(const std::string& keys) {
        // The position is that of the object's middle: a centre at (100, 50) puts the box of 200
        // by 100 at (0, 0) to (200, 100).
        Panel& page =
            Show(R"({"children": [{"anchor": "topLeft", "pos": [100, 50], "size": [200, 100], )" + keys + "}]}");
        const Recorder recorder = Draw();
        page.Dispose();
        return recorder;
    }
};

TEST_F(DrawingTest, AFillAmountDrawsThatShareFromTheRightSide) {
    // A quarter of 200 by 100 is 5000. A fill is named after the way it grows: "right" starts at
    // the left edge and covers x from 0 to 50, "up" starts at the bottom, where y is largest, and
    // "radial" begins with the upper right quarter.
    for (const auto& [fill, bounds] :
         std::vector<std::pair<std::string, Canvas::Area>>{{"right", {{0, 0}, {50, 100}}},
                                                           {"left", {{150, 0}, {200, 100}}},
                                                           {"up", {{0, 75}, {200, 100}}},
                                                           {"radial", {{100, 0}, {200, 50}}}}) {
        const Recorder drawn =
            DrawAlone(R"("image": "Art/plate", "slice": 30, "fillAmount": 0.25, "fill": ")" + fill + '"');
        EXPECT_NEAR(drawn.area, 5000, 1) << fill;
        EXPECT_LT(Distance(drawn.bounds.low, bounds.low) + Distance(drawn.bounds.high, bounds.high), 0.01) << fill;
    }
}

TEST_F(DrawingTest, TextStaysInItsBoxByShrinkingOrWrapping) {
    const std::string text = R"("text": "Shove all of them off the edge", "fontSize": 30, "outline": 0)";
    const Recorder shrunk = DrawAlone(text);
    const Recorder wrapped = DrawAlone(text + R"(, "wrap": true)");
    for (const Recorder& drawn : {shrunk, wrapped}) {
        EXPECT_GT(drawn.bounds.low.x, -2);
        EXPECT_LT(drawn.bounds.high.x, 202);
        EXPECT_NEAR(drawn.bounds.low.y + drawn.Extent().y / 2, 50, 6);
    }
    EXPECT_LT(shrunk.Extent().y, 20);
    EXPECT_GT(wrapped.Extent().y, 60);
    EXPECT_GT(DrawAlone(R"("text": "7", "align": "right")").bounds.low.x, 170);
}

TEST_F(DrawingTest, ChineseComesFromTheFallbackFont) {
    // Missing characters would all be the same box.
    const Vec2 flat = DrawAlone(R"("text": "一", "outline": 0)").Extent();
    const Vec2 square = DrawAlone(R"("text": "国", "outline": 0)").Extent();
    EXPECT_LT(flat.y * 3, square.y);
}

TEST_F(DrawingTest, EachCharacterIsOneLetterAndAByteThatStartsNoneIsALetterOfItsOwn) {
    const auto glyphs = [](std::string_view text) {
        TextLayout layout;
        layout.Update(text, {}, {1000, 100}, 1);
        std::vector<const Glyph*> found;
        for (const TextLayout::Letter& letter : layout.Letters()) found.push_back(letter.glyph);
        return found;
    };
    const auto latin = glyphs("AB");
    // The byte e5 opens a character of three bytes, but A cannot continue it, so it becomes one
    // replacement letter and A and B survive. The literal is split because the A and B would
    // otherwise be read as more digits of the hex escape.
    EXPECT_THAT(glyphs("关\xe5"
                       "AB"),
                testing::ElementsAre(glyphs("关")[0], glyphs("\uFFFD")[0], latin[0], latin[1]));
}

TEST_F(DrawingTest, AGraphDrawsItsObjectAtItsCentreAndTakesItAlongWhenDisposed) {
    Screen::SetWindowSize(360, 640);
    Panel& page = Show(R"({"children": [{"name": "graph", "type": "graph", "pos": [100, 0], "size": [50, 50]}]})");
    const Ref<SceneObject> model = Scene::Create("model");
    page.Child<Graph>("graph")->Host(model);
    const Recorder drawn = Draw();
    EXPECT_EQ(drawn.object, model.Get());
    // The screen is 720 by 1280 units at half a pixel each, so the graph's centre at (460, 640)
    // lands on pixel (230, 320).
    EXPECT_EQ(drawn.origin, Vec2(230, 320));
    EXPECT_EQ(drawn.pixelsPerUnit, 0.5f);

    page.Dispose();
    RunFrames(1);
    EXPECT_FALSE(model);
}

}  // namespace
