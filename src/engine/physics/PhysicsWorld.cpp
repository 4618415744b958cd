#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Immortal.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

using enum Solid::Role;

/// What is put farther than this in one step has been teleported, and meets nothing on the way.
constexpr float LongestMove = 3;
/// The longest pieces in which a body is tested against walls on its way, and a trigger against what it passes.
constexpr float WalkPiece = 0.15f;
constexpr float SweepPiece = 0.2f;
constexpr float RoundingNoise = 1e-3f;
/// The least upward part of the normal of a face that lies level.
constexpr float LevelFace = 0.99f;

Solid& SolidOf(const btBroadphaseProxy* proxy) { return *static_cast<Solid*>(proxy->m_clientObject); }

int Pieces(float length, float longestPiece) { return std::max(1, static_cast<int>(std::ceil(length / longestPiece))); }

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

bool Meet(const Solid& one, const Solid& other) {
    return (one.proxy->m_collisionFilterMask & other.proxy->m_collisionFilterGroup) != 0;
}

std::optional<Touch> TouchOf(const PlacedShape& body, const Solid& other) {
    return other.isGround ? FindFooting(body, other.placed, other.bounds.high.y, Contacts::Reach)
                          : FindTouch(body, other.placed, Contacts::Reach);
}

/// Walls, moving solids and other bodies push a body level, as bodies are upright. A face that leans a little, as a
/// weapon's does while it swings, would otherwise squeeze a body that it presses against a door up and out over it.
/// Only a solid's face that is flat enough to stand on holds a body up, and nothing holds one down: a solid that passes
/// low over a body, or leans over it, would press it into the ground. Nor does a body stand on another: one that came
/// to rest on an enemy's head would be carried about by it, above the reach of everything that sweeps the floor.
/// So where one lies over or under the other, the push is out from under the other's middle.
std::optional<Touch> PushOf(const PlacedShape& body, const Solid& obstacle) {
    std::optional<Touch> touch = TouchOf(body, obstacle);
    if (!touch || obstacle.isGround || (obstacle.role == Fixed && touch->normal.y >= SteepestGround)) return touch;
    const bool isOverOrUnder = std::abs(touch->normal.y) >= SteepestGround;
    const Vec3 away = isOverOrUnder ? body.position - obstacle.placed.position : touch->normal;
    touch->normal = Flat(away) == Zero ? Right : Normalized(Flat(away));
    return touch;
}

bool IsSweeping(const Solid& solid) { return solid.role == Trigger && solid.Travel() > SweepPiece; }

/// Whether a fast trigger has passed through `other` since the last step.
bool HasSwept(const Solid& solid, const Solid& other) {
    if (!IsSweeping(solid)) return false;
    const int pieces = Pieces(solid.Travel(), SweepPiece);
    for (int piece = 1; piece < pieces; ++piece)
        if (FindTouch(solid.OnTheWay(Share(piece, pieces)), other.placed, 0)) return true;
    return false;
}

/// Everywhere that a solid can make a contact in this step.
Bounds ReachOf(const Solid& solid) {
    Bounds reach = solid.bounds;
    if (IsSweeping(solid)) reach = reach.With(solid.atLastStep.WorldBounds()).With(solid.OnTheWay(0.5f).WorldBounds());
    return reach.Grown(Contacts::Reach / 2);
}

struct ObstacleSearch final : btBroadphaseAabbCallback {
    ObstacleSearch(const Solid& mover, std::vector<Solid*>& found) : mover(mover), found(found) { found.clear(); }

    bool process(const btBroadphaseProxy* proxy) override {
        if (Solid& other = SolidOf(proxy); other.role == Fixed && other.isScenery && Meet(mover, other))
            found.push_back(&other);
        return true;
    }

    const Solid& mover;
    std::vector<Solid*>& found;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() { return Immortal<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() { broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this); }

void PhysicsWorld::Add(Solid& solid) {
    const SceneObject& object = solid.collider.Object();
    solid.body = object.Get<Collider>() == &solid.collider ? object.Get<RigidBody>() : nullptr;
    solids.push_back(&solid);
    Renew(solid);
}

void PhysicsWorld::Remove(Solid& solid) {
    Withdraw(solid);
    solid.serial = 0;
    std::erase(solids, &solid);
}

void PhysicsWorld::Renew(Solid& solid) { solid.serial = ++lastSerial; }

void PhysicsWorld::Add(RigidBody& body) {
    if (Collider* collider = body.Object().Get<Collider>()) Solid::Of(*collider).body = body;
    bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) { std::erase(bodies, &body); }

void PhysicsWorld::CatchUp() {
    for (Solid* solid : solids) {
        if (solid->role != Dynamic || solid->DueRole() != Dynamic) continue;
        solid->Follow();
        StopOnGround(*solid);
    }
}

void PhysicsWorld::Step() {
    for (RigidBody* body : bodies) body->MakePendingMove();
    for (Solid* solid : solids) Place(*solid);
    bool isAnyStopped = false;
    for (Solid* solid : solids)
        if (solid->role == Dynamic) isAnyStopped |= StopAtWalls(*solid, RoundingNoise) | StopOnGround(*solid);
    if (isAnyStopped)  // What a body carries has stopped with it.
        for (Solid* solid : solids) Place(*solid);
    FindContacts();

    for (RigidBody* body : bodies) body->BeginStep();
    Solve(contacts.Match());
    for (RigidBody* body : bodies) body->FinishStep();

    for (Solid* solid : solids) {
        solid->atLastStep = solid->placed;
        if (solid->role != Dynamic) continue;
        solid->Follow();
        StopAtWalls(*solid, WalkPiece);  // So fast a body may have come from beyond a contact's reach.
        StopOnGround(*solid);
        solid->atLastStep = solid->placed;
    }
    contacts.Report();
}

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const {
    if ((one->m_collisionFilterMask & other->m_collisionFilterGroup) == 0) return false;
    const Solid& a = SolidOf(one);
    const Solid& b = SolidOf(other);
    return (a.role != Fixed || b.role != Fixed) && &a.collider.Object() != &b.collider.Object();
}

/// Brings a solid and its proxy up to date. A collider enters the broadphase only here, so that it is never seen at
/// the place where it was made or switched on before it was put where it belongs.
void PhysicsWorld::Place(Solid& solid) {
    solid.Follow();
    const Solid::Role role = solid.DueRole();
    const int layer = solid.collider.Object().layer;
    if (role != solid.role || layer != solid.layer) Withdraw(solid);
    if (role == Absent) return;
    if (!solid.proxy || Distance(solid.placed.position, solid.atLastStep.position) > LongestMove)
        solid.atLastStep = solid.placed;

    const Bounds needed = ReachOf(solid);
    // A proxy that is not renewed moves to the broadphase's tree of still things, and every such move allocates.
    if (solid.proxy && role != Dynamic && needed == solid.proxyBounds) return;

    solid.proxyBounds = needed;
    const btVector3 low = ToBullet(solid.proxyBounds.low);
    const btVector3 high = ToBullet(solid.proxyBounds.high);
    if (solid.proxy) return broadphase.setAabb(solid.proxy, low, high, nullptr);

    solid.role = role;
    solid.layer = layer;
    solid.isGround = Physics::IsGround(layer);
    solid.isScenery = (MaskOf(layer) & Physics::SceneryLayers()) != 0;
    solid.proxy = broadphase.createProxy(low, high, 0, &solid, static_cast<int>(MaskOf(layer)),
                                         static_cast<int>(Layers::MetBy(layer)), nullptr);
}

void PhysicsWorld::Withdraw(Solid& solid) {
    if (solid.proxy) broadphase.destroyProxy(std::exchange(solid.proxy, nullptr), nullptr);
    solid.role = Absent;
}

/// Retraces a body's way since the last step, sliding along whatever stands in it.
/// True when something did.
bool PhysicsWorld::StopAtWalls(Solid& solid, float shortestWay) {
    const Vec3 way = solid.placed.position - solid.atLastStep.position;
    const float length = Length(way);
    if (length < shortestWay) return false;

    const Bounds region = solid.bounds.Grown(length);
    ObstacleSearch search(solid, nearby);
    broadphase.aabbTest(ToBullet(region.low), ToBullet(region.high), search);

    PlacedShape walker = solid.placed;
    Vec3 correction = Zero;
    const int pieces = Pieces(length, WalkPiece);
    for (int piecesLeft = pieces - 1; piecesLeft >= 0; --piecesLeft) {
        const Vec3 unhindered = solid.placed.position - way * Share(piecesLeft, pieces);
        for (const Solid* obstacle : nearby) {
            walker.position = unhindered + correction;
            const std::optional<Touch> touch = TouchOf(walker, *obstacle);
            if (touch && touch->gap < 0 && std::abs(touch->normal.y) < 0.5f)
                correction -= Normalized(Flat(touch->normal)) * touch->gap;
        }
    }
    if (correction == Zero) return false;

    SceneObject& object = solid.collider.Object();
    object.SetPosition(object.Position() + correction);
    solid.Follow();
    return true;
}

/// A body that has come down into the ground since the last step, whatever took it there, goes no deeper than the
/// ground's top: a weapon that dips with an enemy on it, for one, or a fall faster than a contact's reach in a step.
/// Only ground that lies level under its middle holds it, so that a body slips off an edge that it overhangs.
/// True when it stopped.
bool PhysicsWorld::StopOnGround(Solid& solid) {
    const float descent = solid.atLastStep.position.y - solid.placed.position.y;
    if (descent < RoundingNoise || Distance(solid.placed.position, solid.atLastStep.position) > LongestMove)
        return false;

    ObstacleSearch search(solid, nearby);
    broadphase.aabbTest(ToBullet(solid.bounds.low), ToBullet(solid.bounds.high), search);
    float lift = 0;
    for (const Solid* ground : nearby) {
        if (!ground->isGround) continue;
        const std::optional<Touch> footing = TouchOf(solid.placed, *ground);
        if (footing && footing->gap < 0 && footing->normal.y > LevelFace)
            lift = std::max(lift, std::min(-footing->gap, descent));
    }
    if (lift == 0) return false;

    SceneObject& object = solid.collider.Object();
    object.SetPosition(object.Position() + Up * lift);
    solid.Follow();
    return true;
}

void PhysicsWorld::FindContacts() {
    contacts.BeginStep();
    broadphase.calculateOverlappingPairs(nullptr);
    const btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) FindContact(SolidOf(pairs[i].m_pProxy0), SolidOf(pairs[i].m_pProxy1));
}

void PhysicsWorld::FindContact(Solid& one, Solid& other) {
    if (one.role == Trigger || other.role == Trigger) {
        const bool overlap = one.bounds.Overlaps(other.bounds) && FindTouch(one.placed, other.placed, 0);
        if (overlap || HasSwept(one, other) || HasSwept(other, one)) contacts.Add({one, other, std::nullopt});
        return;
    }
    if (!one.bounds.Grown(Contacts::Reach).Overlaps(other.bounds)) return;

    const bool isOtherTheBody = one.role != Dynamic || (one.isGround && other.role == Dynamic);
    Solid& body = isOtherTheBody ? other : one;
    Solid& obstacle = isOtherTheBody ? one : other;
    if (const std::optional<Touch> touch = PushOf(body.placed, obstacle)) contacts.Add({body, obstacle, touch});
}

}  // namespace engine
