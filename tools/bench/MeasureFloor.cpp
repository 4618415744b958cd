// The chase on Bullet and DetourCrowd alone, driven in the plain way: the yardstick for the other times.

#include <DetourCrowd.h>
#include <DetourNavMeshBuilder.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <deque>

#include "Chase.h"
#include "Measure.h"

namespace {

constexpr float Step = 1.0f / Chase::StepsInSecond;
constexpr float HalfFloor = Chase::FloorSize / 2;

/// One square.
void InitFloorMesh(dtNavMesh& mesh) {
    constexpr auto Side = static_cast<unsigned short>(Chase::FloorSize);
    constexpr unsigned short NoNeighbour = 0xffff;
    // Corners are x, y, z in whole cells counted from `bmin`. With cells of size 1, 0 to 40
    // becomes -20 to 20.
    const unsigned short corners[] = {0, 0, 0, 0, 0, Side, Side, 0, Side, Side, 0, 0};
    // The first four numbers are corners, the other four tell what lies beyond each edge. Both
    // halves must be `nvp` long.
    const unsigned short polygon[] = {0, 1, 2, 3, NoNeighbour, NoNeighbour, NoNeighbour, NoNeighbour};
    // Detour's default filter passes a polygon only if it has some flag set; with 0 nothing could
    // walk here.
    const unsigned short flags = 1;
    const unsigned char area = 0;
    dtNavMeshCreateParams source{.verts = corners,
                                 .vertCount = 4,
                                 .polys = polygon,
                                 .polyFlags = &flags,
                                 .polyAreas = &area,
                                 .polyCount = 1,
                                 .nvp = 4,
                                 .bmin = {-HalfFloor, 0, -HalfFloor},
                                 .bmax = {HalfFloor, 1, HalfFloor},
                                 .cs = 1,
                                 .ch = 1};
    unsigned char* data = nullptr;
    int size = 0;
    dtCreateNavMeshData(&source, &data, &size);
    // The flag hands `data` over to the mesh, which frees it.
    mesh.init(data, size, DT_TILE_FREE_DATA);
}

// Keeps two pictures of the crowd in step: DetourCrowd decides where each chaser wants to go, and
// Bullet decides where it gets to. Chaser `i` has the same index in `chasers` and in `crowd`,
// which relies on agents being added in order and never removed.
class BareChase {
public:
    BareChase() {
        InitFloorMesh(mesh);
        crowd.init(Chase::CrowdSize, Chase::BodyRadius, &mesh);
        // Mass 0 makes the body static in Bullet.
        AddBody(floorShape, 0, {0, -0.5f, 0});

        const dtCrowdAgentParams agent{.radius = Chase::BodyRadius,
                                       .height = Chase::BodyHeight,
                                       .maxAcceleration = 10,
                                       .maxSpeed = Chase::ChaserSpeed,
                                       .collisionQueryRange = 3 * Chase::BodyRadius};
        for (int i = 0; i < Chase::CrowdSize; ++i) {
            const engine::Vec3 start = Chase::StartOf(i);
            // Bullet puts a capsule's origin at its middle, so it starts half its height above the
            // floor.
            btRigidBody& body = AddBody(capsule, 1, {start.x, Chase::BodyHeight / 2, start.z});
            // A body that has fallen asleep would not move when only its velocity is set.
            body.setActivationState(DISABLE_DEACTIVATION);
            chasers.push_back(&body);
            crowd.addAgent(&start.x, &agent);
        }
    }

    // The order matters: the crowd plans velocities, the bodies take them, the world moves and
    // collides, and the result goes back to the agents for the next plan.
    void RunStep() {
        if (steps++ % Chase::StepsBetweenOrders == 0) {
            const engine::Vec3 quarry = Chase::QuarryAt(steps * double{Step});
            // The floor is a single polygon, so the one that an agent stands on also holds the
            // target, and no search for it is needed.
            for (int i = 0; i < Chase::CrowdSize; ++i)
                crowd.requestMoveTarget(i, crowd.getAgent(i)->corridor.getFirstPoly(), &quarry.x);
        }
        crowd.update(Step, nullptr);
        for (int i = 0; i < Chase::CrowdSize; ++i) {
            const float* velocity = crowd.getAgent(i)->vel;
            // The crowd steers only across the floor; the body keeps its own vertical speed, so
            // gravity still works.
            chasers[i]->setLinearVelocity({velocity[0], chasers[i]->getLinearVelocity().y(), velocity[2]});
        }
        // With 0 substeps Bullet makes one step of just this length.
        world.stepSimulation(Step, 0);
        for (int i = 0; i < Chase::CrowdSize; ++i) WriteBack(*chasers[i], *crowd.getEditableAgent(i));
    }

private:
    btRigidBody& AddBody(btCollisionShape& shape, float mass, const btVector3& position) {
        // A deque does not move its elements as it grows, and the world and `chasers` keep their
        // addresses. No inertia is given, so it is zero and the capsules cannot tip over.
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape);
        // The place is set before the body joins the world, which works out its bounds on entry.
        body.getWorldTransform().setOrigin(position);
        body.setFriction(0);
        world.addRigidBody(&body);
        return body;
    }

    void WriteBack(const btRigidBody& body, dtCrowdAgent& agent) {
        auto* query = const_cast<dtNavMeshQuery*>(crowd.getNavMeshQuery());
        // The corridor follows the body along the mesh, and the agent takes the corridor's
        // position, which stays on the mesh, rather than the body's.
        agent.corridor.movePosition(body.getWorldTransform().getOrigin(), query, crowd.getFilter(0));
        std::copy_n(agent.corridor.getPos(), 3, agent.npos);
        // With the velocity that is left after collisions, the agent does not plan as if it had
        // never been stopped.
        agent.vel[0] = body.getLinearVelocity().x();
        agent.vel[2] = body.getLinearVelocity().z();
    }

    btBoxShape floorShape{{HalfFloor, 0.5f, HalfFloor}};
    // Bullet counts a capsule's height without the round ends: 0.9 - 0.44 = 0.46.
    btCapsuleShape capsule{Chase::BodyRadius, Chase::BodyHeight - 2 * Chase::BodyRadius};
    std::deque<btRigidBody> bodies;
    std::vector<btRigidBody*> chasers;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the bodies, shapes and helpers that it points to, so it is destroyed before
    // them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    dtNavMesh mesh;
    dtCrowd crowd;
    int steps = 0;
};

}  // namespace

Figures MeasureFloor() {
    BareChase chase;
    const auto runSecond = [&] {
        for (int step = 0; step < Chase::StepsInSecond; ++step) chase.RunStep();
    };
    return {{"floorMs", TimeGameSeconds(runSecond)}};
}
