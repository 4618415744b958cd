/*
 * Checks the scene-object helpers by building small object trees from JSON, calling a helper and
 * comparing the resulting pose, layer, component or effect length with values worked out by hand.
 * The tests use the EngineTest fixture as it is, under another name, and share only the Emitter
 * builder. Within a test the steps often build on each other, so the order of calls and
 * expectations matters.
 */
#include <fmt/core.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "support/EngineTest.h"

using namespace engine;
namespace Transform = TransformExtensionOrigin;

namespace {

using ExtensionsTest = EngineTest;

/// A particle system with these values, written as JSON members.
std::string Emitter(std::string_view values) {
    // Doubled braces come out of fmt as single ones, and the lone pair in the middle takes the
    // values, so the result is one JSON object nested three deep.
    return fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", values);
}

TEST_F(ExtensionsTest, AnEffectLastsAsLongAsItsLongestEmitterAndForeverWhenOneLoops) {
    const std::string timed = R"("startDelay": 0.5, "duration": 1, "lifetime": 2, "emissionRate": 10)";
    // With an emission rate, the length is the delay plus the longer of duration and lifetime: 0.5
    // + max(1, 2) = 2.5 and 0.5 + max(3, 2) = 3.5. With only a burst the duration does not count,
    // so 0.5 + 2 = 2.5. A looping emitter gives -1 even as a grandchild, but not when its emission
    // is off, it is disabled or its parent is inactive.
    const std::pair<std::string, float> cases[] = {
        {Emitter(timed), 2.5f},
        {Emitter(R"("startDelay": 0.5, "duration": 3, "lifetime": 2, "emissionRate": 10)"), 3.5f},
        {Emitter(R"("startDelay": 0.5, "duration": 3, "lifetime": 2, "burst": 5)"), 2.5f},
        {"{}", 0},
        {fmt::format(R"({{"children": [{}, {{"children": [{}]}}]}})", Emitter(timed), Emitter(R"("loop": true)")), -1},
        {fmt::format(R"({{"children": [{}, {}]}})", Emitter(timed),
                     Emitter(R"("loop": true, "emissionRate": 5, "isEmissionEnabled": false)")),
         2.5f},
        {fmt::format(R"({{"children": [{}, {{"active": false, "children": [{}]}}]}})", Emitter(timed),
                     Emitter(R"("loop": true)")),
         2.5f},
        {fmt::format(R"({{"children": [{}, {}]}})", Emitter(timed), Emitter(R"("enabled": false, "loop": true)")),
         2.5f},
    };
    for (const auto& [json, length] : cases)
        EXPECT_FLOAT_EQ(Transform::ParticleSystemLength(Make(json)), length) << json;
}

TEST_F(ExtensionsTest, ReparentingGivesTheSamePoseUnderTheParentWhateverThePoseBefore) {
    SceneObject& parent = Make(R"({"pos": [1, 2, 3], "rot": [0, 90, 0], "scale": 2, "children": [
                                  {"name": "child", "pos": [4, 5, 6], "rot": [30, 0, 0], "scale": 3}]})");
    SceneObject& child = *parent.Find("child");
    SceneObject& stranger = Make(R"({"pos": [-7, 0, 0], "rot": [0, 0, 45], "scale": 0.5})");

    // A null parent leaves the object under the one it has, and its local pose is still reset.
    Transform::ResetParent(child, nullptr);
    Transform::ResetParent(stranger, &parent, {0, 0, 1});
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_THAT(child.Position(), IsAt(1, 2, 3));
    EXPECT_EQ(child.LocalRotation(), Unturned);
    EXPECT_EQ(child.LocalScale(), One);
    EXPECT_EQ(stranger.Parent(), &parent);
    // The parent's scale of 2 and quarter turn about Y carry the local offset (0, 0, 1) to (2, 0,
    // 0), which added to (1, 2, 3) gives (3, 2, 3).
    EXPECT_THAT(stranger.Position(), IsAt(3, 2, 3));
    EXPECT_THAT(stranger.Facing(), IsAt(1, 0, 0));
    EXPECT_EQ(stranger.LocalScale(), One);
}

TEST_F(ExtensionsTest, TheNamedAxesChangeAndTheOthersStay) {
    SceneObject& object = Make(R"({"pos": [1, 2, 5], "scale": [1, 2, 3]})");
    Transform::setLocajsw(object, 3, 4);
    EXPECT_THAT(object.LocalPosition(), IsAt(3, 2, 4));
    // Translating adds to what the setter left: x is 3 + 3 and z is 4 + 4, while y keeps its 2.
    Transform::translateLocajsw(object, 3, 4);
    EXPECT_THAT(object.LocalPosition(), IsAt(6, 2, 8));

    Transform::flipX(object);
    EXPECT_THAT(object.LocalScale(), IsAt(-1, 2, 3));
    Transform::flipX(object);
    EXPECT_THAT(object.LocalScale(), IsAt(1, 2, 3));
    Transform::flipXYZ(object);
    Transform::resetFilpXYZ(object);
    EXPECT_THAT(object.LocalScale(), IsAt(1, 2, 3));

    Transform::setLocalRotation(object, 20, 0, 30);
    // Setting Y alone clears the other two angles: had the 20 or the 30 stayed, the facing or the
    // up vector checked below would be tilted.
    Transform::setLocalRotationY(object, 90);
    EXPECT_THAT(object.Facing(), IsAt(1, 0, 0));
    EXPECT_THAT(object.Rotation() * Up, IsAt(0, 1, 0));
}

TEST_F(ExtensionsTest, AComponentIsAddedOnceAndALayerReachesSwitchedOffDescendants) {
    SceneObject& object = Make(R"({"children": [{"name": "off", "active": false, "children": [{"name": "deep"}]}]})");
    BoxCollider& box = SceneObjectExtension::GetOrAddComponent<BoxCollider>(object);
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<BoxCollider>(object), &box);

    const int weapon = *Layers::Find("Weapon");
    SceneObjectExtension::SetLayer(object, "Weapon");
    // Without the last argument only the object itself changes. This must be checked before the
    // recursive call, which gives the descendants the same layer.
    EXPECT_NE(object.Find("off")->layer, weapon);
    SceneObjectExtension::SetLayer(object, "Weapon", true);
    EXPECT_EQ(object.Find("off/deep")->layer, weapon);
    EXPECT_EQ(object.layer, weapon);
}

}  // namespace
