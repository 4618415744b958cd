#pragma once

#include <any>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

class Player;
class ShakeCamera;
struct ShakeInfo;
struct t_skillBean;

/// The game camera's rig. It trails the player, lifts for an ultimate, dips for a rescue, and flies in and out at the
/// ends of a level. Where the scene places it is its offset from the player.
class CameraCtr final : public engine::Component {
public:
    /// What last took the rig away from its follow position.
    enum class LerpMoveType { settled, hitBack, afterHitBack, skillLift, rescueDip };

    engine::Vec3 offset{};
    engine::Vec3 endOffset{0, 2.7f, -5};  ///< From the player: where the start flight begins.
    engine::Ref<engine::SceneObject> target;
    engine::Ref<Player> player;
    bool isFollow = false;

    /// Nothing before the rig has started.
    static CameraCtr* Singleton() { return instance; }

    void Describe(engine::Fields& fields) override;

    void SetFollow(bool follows) { isFollow = follows; }
    void SetPosition(engine::Vec3 position) { Object().SetPosition(position); }
    /// Ends whatever the rig is doing, and puts it at its offset from `playerPos`.
    void ResetOriginPos(engine::Vec3 playerPos);
    void ContinueCamera();

    // The UI takes no touches during these two flights, or until whatever cuts one short.
    void PlayStartAnim(engine::Action onComplete);
    void PlayWinAnim();

    /// Stands still for a moment while the player is knocked back.
    void MovehitBack();
    /// The lift that the skill's row describes.
    void MoveUp(int skillId);
    /// The dip toward a rescued hostage.
    void MoveDown();

    void ShakeSkill(const ShakeInfo& info);
    void Shake();

    void SetLerpMoveType(LerpMoveType type);
    /// From now on following slows down; `OnFingerDown` makes it build up again.
    void OnFingerUp();
    void OnFingerDown();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    void OnPlayerStartMove(int, const std::any&) { isWait = false; }
    void OnGameOver(int, const std::any&) { StopMotions(); }

    engine::Vec3 TargetPosition() const;
    void Pause(LerpMoveType reason);
    void OnLifted(const t_skillBean& skill);
    void ComeDown(float seconds);
    /// Cancels the running lift, pause or dip.
    void ResetSkillOffset();
    void StopMotions();
    void Fly(engine::Vec3 position, engine::Quat rotation, engine::Ease turnEase, engine::Action onComplete);
    engine::Quat WithPitch(float degrees) const;

    static inline engine::Ref<CameraCtr> instance;

    engine::Ref<ShakeCamera> shakeCamera;
    float originRotateX = 0;

    // A follow speed is the share of the remaining way that is closed in a second.
    float speed = 2;    ///< After a pause.
    float rate = 0.1f;  ///< Gained in each physics step.
    float minRate = 0.01f;
    float maxRate = 10;
    float curSpeed = 2;
    bool isFingerUp = false;
    bool isWait = false;  ///< Following is paused.
    LerpMoveType lerpMoveType = LerpMoveType::settled;

    float moveDownHeight = 2;
    float rescueMoveDownTime = 0.518f;
    float rescueMoveUpTime = 0.618f;
    bool isSkillPause = false;  ///< Following at `skillOffset`.
    engine::Vec3 skillOffset{};
    int timer = engine::Tweens::None;

    engine::Ease ease = engine::Ease::Linear;
    float animTime = 0.5f;  ///< Seconds of a flight.
    int flightTimer = engine::Tweens::None;
};
