#include "engine/navigation/NavAgent.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

struct Agents : std::vector<NavAgent*> {};

/// A crowd pushes an agent off its path, so it plans again this often.
constexpr int StepsBetweenPlans = 25;
constexpr float CornerReach = 0.2f;
constexpr float ArrivalReach = 0.05f;
constexpr float SlowestTurningWalk = 0.1f;

/// An edge of the mesh holds a body back from this near.
constexpr float EdgeReach = 0.25f;
/// A body beside the mesh is drawn onto it by no more than this in a step.
constexpr float FirmestPull = 0.03f;

/// How a point stands to an edge of the mesh.
struct Clearance {
    float distance = EdgeReach + NavEdges::Range;
    Vec3 inward = Zero;
    bool isOutside = false;
};

Clearance ClearanceFrom(const NavEdges::Edge& edge, Vec3 point) {
    const Vec3 along = edge.to - edge.from;
    const Vec3 nearest = Lerp(edge.from, edge.to, Dot(point - edge.from, along) / std::max(Dot(along, along), 1e-6f));
    const Vec3 offset = Flat(point - nearest);
    const Vec3 toTheRight{along.z, 0, -along.x};
    const float distance = Length(offset);
    if (distance < 1e-3f) return {0, Normalized(toTheRight)};
    const bool isOutside = Dot(offset, toTheRight) < 0;
    return {distance, offset / (isOutside ? -distance : distance), isOutside};
}

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields("speed", speed)("acceleration", acceleration)("angularSpeed", angularSpeed);
    fields("stoppingDistance", stoppingDistance);
    fields.Check(speed >= 0 && acceleration > 0, "an agent's speed is at least 0, and its acceleration above 0");
}

bool NavAgent::IsOnMesh() const {
    if (!IsLive()) return false;
    return surveyedVersion == NavMesh::Version() && edges ? true : NavMesh::Contains(Object().Position());
}

void NavAgent::SetDestination(Vec3 point) {
    if (!IsLive() || !IsFinite(point)) return;
    destination = point;
    hasDestination = isPathPending = true;
}

void NavAgent::ResetPath() {
    hasDestination = isPathPending = false;
    path.count = nextCorner = 0;
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = Object().Position();
    for (int i = nextCorner; i < path.count; from = path.corners[i++]) distance += Length(Flat(path.corners[i] - from));
    return distance;
}

Vec3 NavAgent::Velocity() const { return IsLive() && body ? Flat(body->Velocity()) : Zero; }

void NavAgent::SetVelocity(Vec3 velocity) {
    if (IsLive() && body) body->SetVelocity(Flat(velocity) + Up * body->Velocity().y);
}

void NavAgent::SteerAll() {
    for (NavAgent* agent : Immortal<Agents>()) agent->Steer();
}

void NavAgent::OnEnable() {
    body = Object().Get<RigidBody>();
    surveyedVersion = -1;
    Immortal<Agents>().push_back(this);
}

void NavAgent::OnDisable() {
    std::erase(Immortal<Agents>(), this);
    ResetPath();
    isStopped = false;
    if (std::exchange(isWalking, false) && body) body->SetVelocity(Up * body->Velocity().y);
}

void NavAgent::Steer() {
    isWalking = false;
    if (!body || body->IsKinematic()) return;
    const Vec3 position = Object().Position();
    Survey(position);
    if (!edges) return;
    KeepOnMesh(position);

    const Vec3 wanted = hasDestination ? WantedVelocity(position) : Zero;
    if (wanted == Zero) return;
    isWalking = true;
    const Vec3 current = MoveTowards(Zero, Flat(body->Velocity()), speed);
    body->Walk(MoveTowards(current, wanted, acceleration * Clock::PhysicsStep));

    if (Length(wanted) < SlowestTurningWalk) return;
    const float heading = Bearing(Object().Facing());
    const float widestTurn = angularSpeed * Clock::PhysicsStep;
    const float turn = Clamp(DeltaAngle(heading, Bearing(wanted)), -widestTurn, widestTurn);
    Object().SetRotation(AngleAxis(heading + turn, Up));
}

/// Looks at the mesh again when it has changed, or when the edges that were found no longer cover where it stands.
void NavAgent::Survey(Vec3 position) {
    const float validRange = edges ? (NavEdges::Range - EdgeReach) / 2 : ArrivalReach;
    if (surveyedVersion == NavMesh::Version() && Distance(position, surveyedAt) < validRange) return;
    if (surveyedVersion != NavMesh::Version()) stepsSincePlan = StepsBetweenPlans;
    edges = NavMesh::EdgesNear(position);
    surveyedAt = position;
    surveyedVersion = NavMesh::Version();
}

void NavAgent::KeepOnMesh(Vec3 position) {
    Clearance nearest, second;
    for (const NavEdges::Edge& edge : std::span(edges->pieces).first(edges->count)) {
        Clearance clearance = ClearanceFrom(edge, Flat(position));
        if (clearance.distance < nearest.distance) std::swap(clearance, nearest);
        // Two pieces that meet in line, or at an inner corner, are one obstacle.
        if (clearance.distance < second.distance && Dot(clearance.inward, nearest.inward) < 0.99f) second = clearance;
    }
    const auto confine = [this](const Clearance& clearance) {
        if (clearance.isOutside)
            body->Confine(clearance.inward, -std::min(clearance.distance, FirmestPull));
        else if (clearance.distance < EdgeReach)
            body->Confine(clearance.inward, clearance.distance);
    };
    confine(nearest);
    // Behind the line of a farther edge is not outside the mesh: that is just round a corner.
    if (!second.isOutside) confine(second);
}

Vec3 NavAgent::WantedVelocity(Vec3 position) {
    if (std::exchange(isPathPending, false) || ++stepsSincePlan >= StepsBetweenPlans) {
        path = NavMesh::FindPath(position, destination);
        nextCorner = stepsSincePlan = 0;
    }
    if (isStopped || path.count == 0) return Zero;

    const auto toCorner = [&] { return Flat(path.corners[nextCorner] - position); };
    while (nextCorner + 1 < path.count && Length(toCorner()) < CornerReach) ++nextCorner;

    const float wayLeft = RemainingDistance() - stoppingDistance;
    if (wayLeft < ArrivalReach) return Zero;
    const float brakingSpeed = std::sqrt(acceleration * wayLeft);
    return Normalized(toCorner()) * std::min(speed, brakingSpeed);
}

}  // namespace engine
