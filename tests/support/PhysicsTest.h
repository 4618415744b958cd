#pragma once

#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

/// Writes down the contacts of its object.
class ContactLog final : public engine::Component {
public:
    using Handler = engine::Delegate<void(engine::Collider&)>;

    /// Such as "+floor" and "-floor" for a collision, and ">zone" and "<zone" for a trigger.
    std::vector<std::string> events;
    int stays = 0;
    int grounds = 0;      ///< Touched now.
    int groundsLost = 0;  ///< How often it has left the last one.
    Handler onEnter;

private:
    void OnCollide(engine::Collider& other) override;
    void OnCollideEnd(engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollideStay(engine::Collider&) override { ++stays; }
    void OnTriggerStay(engine::Collider&) override { ++stays; }
};

/// An `EngineTest` with floors, walls and capsules to hand.
class PhysicsTest : public EngineTest {
protected:
    using Object = engine::SceneObject;
    using Vec3 = engine::Vec3;

    /// Named after its layer.
    static Object& Box(const std::string& layer, Vec3 center, Vec3 size, bool isTrigger = false);
    /// With its top at y 0, and paths over it.
    static Object& Floor(float x, float z, float width, float length);
    /// An enemy's body, with a `ContactLog`; with a speed above 0, also an agent.
    static Object& Capsule(Vec3 feet, float agentSpeed = 0);
    /// A square of them, half a unit apart.
    static std::vector<Object*> Crowd(int count, int columns, Vec3 corner, float agentSpeed = 0);

    static engine::RigidBody& Body(const Object& object) { return *object.Get<engine::RigidBody>(); }
    static ContactLog& Heard(const Object& object) { return *object.Get<ContactLog>(); }

    /// Frames of exactly one physics step.
    static void RunSteps(int count);
};
