#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"

/// For developer scenes: walks a rigid body by its velocity, turning it the way it goes.
class BodyMove : public engine::Component {
public:
    float speed = 10;
    bool isFixedUpdate = false;
    int powCount = 7;
    float turnMin = 5;   ///< The turn rate for a reversal.
    float turnMax = 50;  ///< The turn rate for a small correction.
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::Animator> animator;  ///< Found only when there is no `anim`.
    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::AnimationState> moveState;
    /// The normal of the plane that a move is projected onto; zero leaves the direction as it is.
    engine::Vec3 groundNormal{};
    bool isGround = false;
    bool isCrouching = false;
    bool isJumping = false;
    float m_JumpPower = 10;

    void Describe(engine::Fields& fields) override;

    void InitComp();
    void Move(engine::Vec3 direction, bool crouch = false, bool jump = false);
    void PlayMoveAnim();
    void CheckGroundStatus() { isGround = true; }

private:
    void OnStart() override { InitComp(); }

    void Turn(engine::Vec3 direction);

    std::string moveStateClip;  ///< How content names `moveState`: a clip of `anim`, found when it starts.
};
