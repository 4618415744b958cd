// The chase as scene objects on the engine's physics and navigation, with nothing of the game.

#include "Chase.h"
#include "Measure.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr int FramesInSecond = 60;

// Doubled braces are how fmt writes a single one. The box is 1 high with its centre at -0.5, so
// the crowd walks at height 0.
constexpr auto Floor = R"({{"layer": "Ground", "components": {{"NavSurface": {{}},
    "BoxCollider": {{"size": [{0}, 1, {0}], "center": [0, -0.5, 0]}}}}}})";
// The open places are filled in order with speed, radius, height and half the height, 0.45, which
// lifts the capsule so that the object's position is at its feet.
constexpr auto Chaser = R"({{"layer": "Enemy", "components": {{"RigidBody": {{}}, "NavAgent": {{"speed": {}}},
    "CapsuleCollider": {{"radius": {}, "height": {}, "center": [0, {}, 0]}}}}}})";

Template Parse(const std::string& json) { return Template::FromJson(Json::Parse(json, "bench")); }

// Sends the whole crowd after the quarry from inside the physics step, so that the orders keep to
// game time whatever the frame rate.
class Orders final : public Component {
public:
    std::vector<Ref<NavAgent>> agents;

private:
    void OnPhysicsStep() override {
        // Orders go out on steps 0, 15, 30 and so on, the same rhythm as in the chase on the bare
        // libraries.
        if (steps++ % Chase::StepsBetweenOrders != 0) return;
        const Vec3 quarry = Chase::QuarryAt(Clock::GameTime());
        for (NavAgent* agent : agents) agent->SetDestination(quarry);
    }

    int steps = 0;
};

}  // namespace

Figures MeasureEngine() {
    Engine::Start(Resources::DefaultFolder());
    SceneObject& floor = Parse(fmt::format(Floor, Chase::FloorSize)).Instantiate();
    // The paths are built before the first agent is made.
    floor.Get<NavSurface>()->Build();

    Orders& orders = floor.Add<Orders>();
    // Parsed once and instantiated for each chaser.
    const Template chaser =
        Parse(fmt::format(Chaser, Chase::ChaserSpeed, Chase::BodyRadius, Chase::BodyHeight, Chase::BodyHeight / 2));
    for (int i = 0; i < Chase::CrowdSize; ++i) {
        SceneObject& object = chaser.Instantiate();
        object.SetPosition(Chase::StartOf(i));
        orders.agents.emplace_back(object.Get<NavAgent>());
    }

    const auto runSecond = [] {
        // 60 frames of a sixtieth make the one game second that TimeGameSeconds expects of a call.
        for (int frame = 0; frame < FramesInSecond; ++frame) Engine::RunFrame(1.0 / FramesInSecond);
    };
    return {{"engineMs", TimeGameSeconds(runSecond)}};
}
