#pragma once

#include <string_view>

#include "engine/core/Delegate.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {
class Animation;
class AnimationState;
}  // namespace engine

/// What the player and the enemies share: moving, turning, gliding to a stop and playing clips. It decides nothing.
/// Speeds are units a second.
class Character : public engine::Component {
public:
    /// Seconds over which one clip usually gives way to the next.
    static constexpr float DefaultFade = 0.3f;
    static constexpr float DefaultMovingSpeed = 3;

    int id = 0;
    int radius = 100;         ///< The size of the player's joystick.
    float animBaseSpeed = 2;  ///< The speed at which the walk clip plays at rate 1.
    float movingSpeed = DefaultMovingSpeed;
    float velocitySpeed = 25;
    float curVelocitySpeed = 0;
    float curSpeed = 0;
    bool isSlowDown = false;  ///< Gliding to a stop.

    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::Animation> anim;
    engine::Ref<engine::AnimationState> moveState;  ///< The walk clip.

    void Describe(engine::Fields& fields) override;

    /// Finds the body and the clip player. Comes before any of the operations below.
    virtual void Init();

    // Moving

    /// One physics step along `worldMove`, with the walk clip at the matching rate.
    void MoveSpeed(engine::Vec3 worldMove, float speed);
    void SetCurSpeed(float speed);
    /// Whether `Move` is left to the body's next physics step, or made at once. Walls stop it either way.
    void SetUseBodyMove(bool isTrue) { UseBodyMove = isTrue; }
    /// Turns toward `worldMove`, and goes along it for `delta` seconds at `curSpeed`.
    void Move(engine::Vec3 worldMove, float delta);
    /// One physics step of turning: small corrections are taken at once, a reversal starts slowly.
    void ApplyExtraTurnRotation(engine::Vec3 move);
    void MoveByVelocitySpeed(engine::Vec3 worldMove, float speed);
    /// The velocity is `curVelocitySpeed` times the time step.
    void MoveByVelocity(engine::Vec3 worldMove);
    void SlowDown();
    void StopSlowDown() { isSlowDown = false; }
    /// A tweened move that leaves the height alone. Gives the tween's id.
    int LeanMove(engine::Vec3 from, engine::Vec3 to, float time, engine::Delegate<bool()> cancel,
                 engine::Action onComplete, engine::Ease ease);
    int LeanMove(engine::Vec3 to, float time, engine::Delegate<bool()> cancel, engine::Action onComplete,
                 engine::Ease ease);
    /// Only the horizontal direction of `dir` counts.
    void AddForce(engine::Vec3 dir, float force, engine::ForceMode mode = engine::ForceMode::VelocityChange);
    void MoveTo(engine::Vec3 pos);

    // Clips

    /// `endAction` runs `endFadeLength` before the clip ends; a looping clip ends after `loopDelay`, or after one turn
    /// when that is 0. Gives the id of that call, or -1.
    int PlayAnim(std::string_view animName, engine::Action endAction = {}, float fadeLength = DefaultFade,
                 bool isRewind = false, float loopDelay = 1, float endFadeLength = DefaultFade);
    float GetAnimlength(std::string_view animName) const;
    void CrossFade(std::string_view animName, float fadeLength);
    void StopAnim();
    void SetAnimMoveRate(float rate);
    /// Also puts every clip back to rate 1.
    void SetAnimBaseSpeed(float speed);
    /// Holds the pose of a clip at `time`.
    void ResetAni(std::string_view name, float time);

protected:
    void OnFrame() override;

private:
    /// How far a glide has come after that many sixtieths of a second.
    float GlideWay(float frames) const;

    bool UseBodyMove = true;
    float slowRate = 0.01f;  ///< Speed lost in each sixtieth of a second of a glide.
    float glideSpeed = 0;    ///< At its start.
    float glided = 0;        ///< Sixtieths of a second so far.
    int glideFrames = 0;     ///< Sixtieths of a second that it lasts.
};
