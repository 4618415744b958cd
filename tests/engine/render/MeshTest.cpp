/*
 * Builds meshes from short JSON shapes and measures them: signed volume, highest corner, triangle
 * count and slot runs. MeshOf wraps the shapes in an array and parses them under the name
 * test.json, which the error test looks for in each message.
 */
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Mesh MeshOf(const std::string& shapes) { return Mesh::FromJson(Json::Parse("[" + shapes + "]", "test.json")); }

/// Comes out right only for a skin with no holes whose triangles all face outward.
float VolumeOf(const Mesh& mesh) {
    // Without the shift, triangles in a plane through the origin would add nothing to the sum: two
    // sides of the prism at [0, 0] could be missing unnoticed.
    const auto corner = [&](std::size_t i) { return mesh.vertices[mesh.indices[i]].position + Vec3{1, 2, 3}; };
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(MeshTest, EveryShapeIsClosedFacesOutwardAndHasItsSize) {
    // Shape, volume and highest corner. The capsule, for one, is 4 high with radius 1: a sphere of
    // 4/3 pi and a cylinder 2 high of 2 pi make 10/3 pi. The prism comes in both windings, which
    // must give the same outward skin.
    const std::tuple<const char*, float, Vec3> cases[] = {
        {R"("box": [1, 2, 3])", 6, {0.5, 1, 1.5}},
        {R"("box": 2, "round": 5, "roundDetail": 12)", Pi * 4 / 3, One},
        {R"("sphere": [1, 2, 3])", Pi * 8, {1, 2, 3}},
        {R"("capsule": [1, 4])", Pi * 10 / 3, {1, 2, 1}},
        {R"("cylinder": [1, 2], "faceted": true)", Pi * 2, One},
        {R"("cone": [1, 3], "rot": [90, 0, 0])", Pi, {1, 1, 1.5}},
        {R"("torus": [2, 0.5])", Pi * Pi, {2.5, 0.5, 2.5}},
        {R"("prism": [[0, 0], [2, 0], [0, 2]], "height": 1)", 2, {2, 0.5, 2}},
        {R"("prism": [[0, 0], [0, 2], [2, 0]], "height": 1)", 2, {2, 0.5, 2}},
        {R"("box": 1, "pos": [-2, 0, 0], "mirror": true)", 2, {2.5, 0.5, 0.5}},
        {R"("shapes": [{"box": 1, "pos": [0, 0, 2], "around": 4}], "scale": [1, 2, 1])", 8, {2.5, 1, 2.5}},
        {R"("box": 1, "grid": {"count": [3, 1, 1], "step": 2})", 3, {2.5, 0.5, 0.5}},
    };
    for (const auto& [shape, volume, high] : cases) {
        const Mesh mesh = MeshOf(std::string(R"({"detail": 12, )") + shape + "}");
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.015f) << shape;
        EXPECT_THAT(mesh.high, IsNear(high, 0.01f)) << shape;
    }
}

TEST(MeshTest, SpendsNoTriangleWithoutArea) {
    // A rounded box has 6 faces and 12 edges of two triangles and 8 corners of one: 12 + 24 + 8 =
    // 44.
    const std::pair<const char*, std::size_t> cases[] = {{R"({"box": 1})", 12},
                                                         {R"({"box": 1, "round": 0.1})", 44},
                                                         {R"({"sphere": 0.01})", 48},
                                                         {R"({"cylinder": [1, 1]})", 32}};
    for (const auto& [shape, triangles] : cases) EXPECT_EQ(MeshOf(shape).indices.size() / 3, triangles) << shape;
}

TEST(MeshTest, GathersEachSlotsTrianglesInOneRun) {
    const Mesh mesh = MeshOf(R"({"box": 1, "slot": 1}, {"box": 1, "pos": [0, 5, 0]}, {"box": 1, "slot": 1})");
    ASSERT_EQ(mesh.slots.size(), 2u);
    ASSERT_EQ(mesh.slots[0].count, 36);
    EXPECT_EQ(mesh.slots[1].count, 72);
    // The box of slot 0 reaches down to 5 - 0.5 = 4.5, the others up to 0.5, so a height above 4
    // tells them apart.
    for (int i = 0; i < 36; ++i) EXPECT_GT(mesh.vertices[mesh.indices[mesh.slots[0].first + i]].position.y, 4);
}

TEST(MeshTest, AMalformedShapeIsAnErrorThatNamesItsPlace) {
    // The empty string makes an empty list. The last shape nests three rings of 128, which would
    // come to 128 * 128 * 128 = 2097152 boxes.
    for (const char* shape : {"", "{}", R"({"box": 1, "sphere": 1})", R"({"ball": 1})", R"({"sphere": 0})",
                              R"({"sphere": 1, "detail": 0})", R"({"box": 1, "slot": 9})",
                              R"({"around": 128, "shapes": [{"around": 128, "shapes": [{"around": 128, "box": 1}]}]})"})
        EXPECT_THAT([&] { MeshOf(shape); }, ThrowsMessage<ContentError>(HasSubstr("test.json"))) << shape;
}

}  // namespace
