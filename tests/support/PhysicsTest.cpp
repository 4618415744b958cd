/*
 * Builds small physical scenes for tests and writes down what their objects touch. Each object
 * comes from JSON and is then moved into place; a capsule also gets the log, whose callbacks fill
 * `events` and keep the count of grounds. Contacts come only as the engine runs, which RunSteps
 * does.
 */
#include "support/PhysicsTest.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/physics/Physics.h"

using namespace engine;

void ContactLog::OnCollide(Collider& other) {
    events.push_back("+" + other.Object().name);
    grounds += Physics::IsGround(other.Object().layer);
    onEnter(other);
}

void ContactLog::OnCollideEnd(Collider& other) {
    events.push_back("-" + other.Object().name);
    // The layer is tested first, so that leaving a wall does not lower the count. On a walk from
    // one floor to the next the count goes 1, 2, 1 and no loss is noted; the step from 1 to 0
    // notes one.
    if (Physics::IsGround(other.Object().layer) && --grounds == 0) ++groundsLost;
}

void ContactLog::OnTriggerEnter(Collider& other) {
    events.push_back(">" + other.Object().name);
    onEnter(other);
}

void ContactLog::OnTriggerExit(Collider& other) { events.push_back("<" + other.Object().name); }

SceneObject& PhysicsTest::Box(const std::string& layer, Vec3 center, Vec3 size, bool isTrigger) {
    Object& box = Make(fmt::format(
        R"({{"name": "{0}", "layer": "{0}", "components": {{"BoxCollider": {{"size": [{1}, {2}, {3}], "isTrigger": {4}}}}}}})",
        layer, size.x, size.y, size.z, isTrigger));
    box.SetPosition(center);
    return box;
}

SceneObject& PhysicsTest::Floor(float x, float z, float width, float length) {
    // The box is 1 high, so a centre at -0.5 puts its top at 0.
    Object& floor = Box("Ground", {x, -0.5f, z}, {width, 1, length});
    floor.Add<NavSurface>().Build();
    return floor;
}

SceneObject& PhysicsTest::Capsule(Vec3 feet, float agentSpeed) {
    // The collider's centre is at half its height, so the object's own position is at the feet.
    Object& capsule = Make(R"({"name": "Enemy", "layer": "Enemy", "components": {"RigidBody": {},
        "CapsuleCollider": {"radius": 0.22, "height": 0.9, "center": [0, 0.45, 0]}}})");
    capsule.SetPosition(feet);
    capsule.Add<ContactLog>();
    if (agentSpeed > 0) capsule.Add<NavAgent>().speed = agentSpeed;
    return capsule;
}

std::vector<SceneObject*> PhysicsTest::Crowd(int count, int columns, Vec3 corner, float agentSpeed) {
    std::vector<Object*> crowd;
    // Rows fill along x first: with 3 columns, number 4 stands in column 1 of row 1, at 0.5, 0,
    // 0.5 from the corner.
    for (int i = 0; i < count; ++i)
        crowd.push_back(&Capsule(corner + Vec3(i % columns, 0, i / columns) * 0.5f, agentSpeed));
    return crowd;
}

void PhysicsTest::RunSteps(int count) {
    // The end is fixed once, before the first frame, and counted in the engine's own steps.
    for (const auto last = Clock::StepCount() + count; Clock::StepCount() < last;) Engine::RunFrame(Clock::PhysicsStep);
}
