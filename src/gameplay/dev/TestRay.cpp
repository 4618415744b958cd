/*
 * Steers a body over the ground by probing instead of pathfinding: each frame it heads for a
 * waypoint and, once within `Arrived` of it, looks for ground ahead and sets the next one. The
 * waypoint starts on the body itself, so the first frame probes at once. The late pass then
 * redraws both lines from the same positions.
 */
#include "gameplay/dev/TestRay.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/level/GameLayers.h"

using namespace engine;

namespace {

constexpr float ProbeLength = 0.1f;
/// A ray does not hit what it starts in, and the body's origin lies on the very surface.
constexpr Vec3 ProbeLift{0, ProbeLength / 2, 0};
constexpr float ProbeTurn = 10;
constexpr int MaxProbes = 20;
constexpr float Arrived = 0.1f;

/// One unit long, from its origin along z.
SceneObject& MakeLine(std::string name, SceneObject& parent) {
    // Never destroyed, like the meshes of templates, which live as long as the process.
    static const Json& shape = *new Json(Json::Parse(
        R"([{"box": [0.04, 0.04, 1], "pos": [0, 0, 0.5], "color": "#ff3050", "glow": 1}])", "TestRay line"));
    SceneObject& line = Scene::Create(std::move(name), &parent);
    line.Add<MeshRenderer>().mesh = shape.Shared<Mesh>();
    return line;
}

void Stretch(SceneObject* line, Vec3 from, Vec3 to) {
    if (!line) return;
    line->SetPosition(from);
    line->Face(to - from);
    line->SetLocalScale({1, 1, Distance(from, to)});
}

}  // namespace

void TestRay::Describe(Fields& fields) { fields("speed", speed)("body", body)("pos", pos)("time", time); }

void TestRay::OnStart() {
    body = Object().Get<RigidBody>();
    pos = Object().Position();
    probeLine = MakeLine("probeLine", Object());
    pathLine = MakeLine("pathLine", Object());
}

void TestRay::OnFrame() {
    const Vec3 here = Object().Position();
    // A failed probe returns zero, which puts the waypoint on the body, so the next frame probes
    // again. Otherwise a speed of 50 and a frame of 0.02 s set a velocity of 1.
    if (Distance(here, pos) <= Arrived)
        pos = here + Flat(Probe());
    else if (body)
        body->SetVelocity(Normalized(pos - here) * Clock::Delta() * speed);
}

void TestRay::OnLateFrame() {
    const Vec3 here = Object().Position() + ProbeLift;
    const Vec3 ahead = here + Object().Facing();
    Stretch(probeLine, ahead, ahead + Down * ProbeLength);
    Stretch(pathLine, here, pos + ProbeLift);
    // Asked before the ray is cast, so that this extra cast runs at most once a second.
    if (!MayLog()) return;
    const auto hit = GroundToward(Object().Facing());
    Log::Error("{}", hit ? "hitL" + hit->collider->Object().name : "no hit");
}

Vec3 TestRay::Probe() {
    // Turns 0 to 19 try 0 to 190 degrees from one fixed facing, as the object turns only on the
    // hit that ends the search.
    for (int turns = 0; turns < MaxProbes; ++turns) {
        const Vec3 direction = AngleAxis(ProbeTurn * static_cast<float>(turns), Up) * Object().Facing();
        const auto hit = GroundToward(direction);
        if (!hit) continue;
        Object().Face(direction);
        if (MayLog()) Log::Error("move hit{}", hit->collider->Object().name);
        return direction;
    }
    return Zero;
}

std::optional<RayHit> TestRay::GroundToward(Vec3 direction) const {
    // The ray spans 0.05 above to 0.05 below the body's origin, so ground that lies lower counts
    // as none.
    return Physics::Raycast(Object().Position() + direction + ProbeLift, Down, ProbeLength, GameLayers::GroundMask);
}

// Returning true uses up the second: both callers share `time`, so a line from one silences the
// other.
bool TestRay::MayLog() {
    if (Clock::GameTime() - time < 1) return false;
    time = static_cast<float>(Clock::GameTime());
    return true;
}

void TestRay::MoveByVelocity(Vec3 direction) {
    constexpr float fixedSpeed = 100;
    if (body) body->SetVelocity(Normalized(Flat(direction)) * Clock::Delta() * fixedSpeed);
}
