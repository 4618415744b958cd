#pragma once

#include <any>
#include <optional>

#include "engine/scene/SceneObject.h"

class Enemy;
class Player;

/// Decides, a few times a second, when its enemy wakes, where it heads and when it gives up.
class EnemyAI final : public engine::Component {
public:
    enum class EnemyAIState {
        invalid = 0,  ///< Neither watching nor chasing.
        start = 1,    ///< Watching for the player.
        backBirthplace = 2,
        followTarget = 3,
    };

    static constexpr int MinLostTargetDistance = 12;

    EnemyAIState state = EnemyAIState::invalid;
    engine::Ref<Enemy> unit;
    engine::Ref<engine::SceneObject> target;
    engine::Vec3 birthplace{};
    float attackDis = 6;  ///< It wakes when the player is this near.
    int lostTargetDistance = MinLostTargetDistance;
    bool isPause = false;      ///< Its enemy is knocked, held or dead.
    bool isSafePause = false;  ///< It has reached the point where enemies wait outside a safe area.

    void Describe(engine::Fields& fields) override { fields("attackDis", attackDis)("aiInterval", aiInterval); }

    /// Whether the player is near enough to wake it.
    bool IsInAttack() const;
    /// After something: the player, or its birthplace.
    bool IsHeadingSomewhere() const {
        return state == EnemyAIState::followTarget || state == EnemyAIState::backBirthplace;
    }

    void UpdateFollowTarget();
    void UpdateFollowTargetByTranslate();
    void UpdateFollowTargetByAgent();
    void UpdateMoveBack();
    void SetDes(engine::Vec3 pos);

    void StartAgent();
    void StopAgentMove();
    void StartMove();
    void StopAIMove();
    void OnGameStart(int, const std::any&) { StartMove(); }
    void OnGameOver(int, const std::any&) { StopAIMove(); }

    void StartAI() { state = EnemyAIState::start; }
    void StopAI() { state = EnemyAIState::invalid; }
    void SetStateToCheck();
    /// Forgets this life.
    void Reset();
    void SetBirth() { birthplace = Object().Position(); }
    void SetTarget(engine::SceneObject* newTarget) { target = newTarget; }
    void SetState(EnemyAIState newState) { state = newState; }
    void SetPause(bool paused) { isPause = paused; }
    void SetSafeAreaPause(bool paused) { isSafePause = paused; }
    void LookAtTarget(engine::Vec3 point);
    /// A short random step toward the target; nothing when there is no ground there.
    std::optional<engine::Vec3> FindPos() const;

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override { curAiTime = 0; }

    void Wake(const Player& player);
    engine::Vec3 OffsetToTarget() const;
    const engine::SceneObject* WayRoundTheWeapon() const;

    float aiInterval = 0.3f;  ///< Seconds between decisions.
    float curAiTime = 0;
};
