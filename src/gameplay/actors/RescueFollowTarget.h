#pragma once

#include "engine/scene/SceneObject.h"
#include "gameplay/actors/IdleBob.h"

/// A rescued hostage: it eases toward its place beside an anchor, faster the longer it lags, and idles once there.
class RescueFollowTarget final : public engine::Component {
public:
    bool isFollow = true;
    engine::Ref<engine::SceneObject> target;  ///< The anchor.
    engine::Vec3 offset{};                    ///< In the anchor's own frame.

    // A follow rate is the share of the remaining way that is closed in a second.
    float minSpeed = 1;
    float maxSpeed = 100;
    float followSmooth = 10;  ///< The rate gained in a second, at a lag of `maxDis` or more.
    float maxDis = 1;
    int powCount = 1;  ///< The higher, the less a small lag speeds it up.

    bool isIdle = true;  ///< Stands still while idling, instead of wandering about.
    IdleBob bob;         ///< Of the wanderer.

    void Describe(engine::Fields& fields) override;

    void SetTarget(engine::SceneObject* anchor, engine::Vec3 slotOffset, bool follows = true);
    void FollowTarget(engine::Vec3 worldOffset, float dis);
    void RandomMove();
    void MoveIdle();
    /// It is time for a new wander point.
    bool isReach() const;
    void ChangePos();

private:
    void OnPhysicsStep() override;

    engine::Vec3 prePos{};  ///< The anchor's, at the last follow step.
    float curSpeed = 0;
    float addSpeed = 0;

    bool isRandomMove = false;  ///< Idling.
    bool isFirstRandom = true;
    engine::Vec3 randomCenter{};
    engine::Vec3 randomPos{};
    float curTime = 0;
    float waitTime = 0;
};
