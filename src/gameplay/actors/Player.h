#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Gestures.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "gameplay/actors/Character.h"

namespace engine {
class SkinnedMeshRenderer;
}
class AttackEffect;
class BodyBullet;
class DataComponent;
class Joystick;
class RoleHangPos;
class Weapon;
struct UIExport_JoystickByName;

/// The one controllable character: a drag steers it, and lifting the finger fires its weapon.
class Player final : public Character {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// The game follows one player; a template that would add another is refused.
    static constexpr bool OnePerScene = true;

    enum class PlayerState { invalid = 0, idle = 1, work = 2, hitback = 3, dead = 6 };
    /// While a skill's motion runs, a drag plays no walk clip, nothing fires, and nothing knocks the player back.
    enum class DragMoveAnim { walk = 1, skillMotion = 2 };

    /// The energy at which a release fires the ultimate.
    static constexpr float FullEnergy = 100;

    /// The weapon has a knock-down volume, and it is on.
    static inline bool IsHitDownActive = true;

    PlayerState state = PlayerState::invalid;
    DragMoveAnim dragMoveAnim = DragMoveAnim::walk;
    bool isDrag = false;  ///< A drag is steering.
    bool isStop = true;   ///< No finger drags. One may drag without steering, as during a hit-back.
    engine::Vec3 startPos{};

    float energy = 0;
    float skillCD = 0;        ///< Above 0 while no skill can fire.
    float unMoveCD = 0;       ///< Above 0 while drags are ignored.
    float skillSingTime = 0;  ///< Above 0 while a skill winds up.
    float unDeadCD = 0;       ///< Seconds of invulnerability left.

    float addSpeed = 0;   ///< From the speed buff.
    float slowSpeed = 0;  ///< From enemies that cling to the weapon.
    int weaponScale = 1;
    bool isInfEnergy = false;

    bool isInSafeArea = true;
    ObjectRef safeAreatarget;

    engine::Ref<Weapon> weapon;
    int playerId = -1;  ///< The skin.
    ObjectRef originParent;
    ObjectRef weaponHangPos;  ///< Where the role model holds the weapon.
    ObjectRef followNode;     ///< What enemies chase.
    ObjectRef weaponPoint;    ///< What slowing enemies cling to.
    /// Points behind the player. They belong to the weapon model and go with it.
    ObjectRef backLeftNode, backRightNode;
    std::vector<ObjectRef> rescueList;  ///< The followers, in the order they were picked up.

    /// Nothing before `Init`.
    static Player* Singleton() { return instance; }
    static void SetUIJoyStick(const UIExport_JoystickByName& view);

    void Describe(engine::Fields& fields) override;

    // The run (Player.cpp)

    void Init() override;
    void StartPlay(engine::Vec3 pos);
    void StopPlay();
    void PlayWinAnim();
    /// Takes the player off whatever carries it, so that it is not torn down with the level.
    void ReturnToOriginParent();
    void SetState(PlayerState newState);
    /// Neither `invalid` nor `dead`.
    bool IsStart() const { return state != PlayerState::invalid && state != PlayerState::dead; }
    bool IsReady() const { return IsStart(); }
    void SetSafeAreaTarget(engine::SceneObject* target, bool isInside);

    // Steering (PlayerSteering.cpp)

    void OnDrag(const engine::DragGesture& gesture);
    void OnFingerUp(const engine::FingerEvent&);
    void OnFingerDown(const engine::FingerEvent&);
    bool FingerGlobalFilter() const;
    void DragUpdate(const engine::DragGesture& gesture);
    void MoveJoy();
    void HandleStop();
    void StopMove();
    bool IsMoving() const;
    void SetDragMoveAnim(DragMoveAnim moveAnimType);
    void BeHitSlowDown(int /*skillId*/, float slowValue) { slowSpeed += slowValue; }
    void RemoveSkillBuff(int /*skillId*/, float slowValue) { slowSpeed -= slowValue; }
    void SetWatchAD() { isAd = true; }
    void ResetAD() { isAd = false; }

    // Skills (PlayerSkills.cpp)

    void UseSkill();
    void SetSkillSingTime(int skillId, float time);
    void ResetSkillSingTime(int skillId = 0);
    void SetSkillCD(float cd);
    void SetNoMoveCD(float cd);
    void ResetSkillCD() { skillCD = 0; }
    void ResetNoMoveCD() { unMoveCD = 0; }
    void StopSkill();
    void HandleSkillEft(int skillId);
    void StopSkillEft();
    engine::SceneObject* GetEft(int skillId);
    engine::SceneObject* GetBrakSkillEft(int skillId);
    void ActiveBrakEft(bool isActive);
    /// Hands the shove effect back to its pool.
    void SwitchWeapon();
    void UseDragSkill();
    void ActiveXiFu(bool isActive);
    int GetCurXifuCount() const;

    // Being hit, and dying (PlayerHits.cpp)

    /// Counted down in whole seconds, so `time` is rounded up.
    void SetUndeadTime(float time);
    bool CountDownUnDeadTime();
    void CancelUndead();
    void Hitback(const BodyBullet& comp, const engine::SceneObject& other);
    void HandleDeadState();
    void HandleDeadUI();

    // The role model and its clips (PlayerRole.cpp)

    /// With a `time` above 0 the previous skin comes back after that many seconds.
    void SwitchRole(int toId, float time = -1);
    void ResetDefaultRole() { SwitchRole(oldId); }
    /// Puts on what the player data says is equipped.
    void CheckSwitchSkinOrWeapon(int weaponId = -1);
    void CheckSwitchSkin();
    void CheckSwitchWeapon();
    void ForceReloadWeapon();
    void SetRoleMoveAnimState();
    /// `PlayAnim` of the clip that goes with the weapon.
    int PlayRoleAnim(std::string_view animName, engine::Action endAction = {}, float fadeLength = DefaultFade,
                     bool isRewind = false, float loopDelay = 1, float endFadeLength = DefaultFade);
    void PlayWalk();
    float GetRoleAnimLength(std::string_view animName) const;
    engine::SceneObject* GetPlayerPos(std::string_view posName) const;
    void SetActiveRoleShield(bool isShow);
    void HideRoleShield() { SetActiveRoleShield(false); }
    void ShowRoleShield(float delayHide = 1);
    static void PrintEvent(int);

    // Hostages (PlayerHostages.cpp)

    /// The place of the follower with that number, from 1, in a fan about `rescueNode`.
    engine::Vec3 GetRescuePos(int index) const;
    engine::Vec3 GetRescuePos() const { return GetRescuePos(static_cast<int>(rescueList.size()) + 1); }
    void DestroyAllRescue();

    // Energy and buffs (PlayerBuffs.cpp)

    /// The player data's hand-over; change the energy there.
    void SetEnergy(float value, bool isAnim);
    void CalculateCombo();
    void ResetCombo();
    void OnHandleBuff(int evtId, const std::any& buffType);
    void OnRemoveBuff(int evtId, const std::any& buffType);
    void AddSuperArmor();
    void AddSpeed();
    void AddZoomInWeapon();
    void AddInfEnergy();
    void ResetSuperArmor();
    void ResetSpeed();
    void ResetZoomInWeapon();
    void ResetInfEnergy() { isInfEnergy = false; }
    void SetWeaponScale(float scale);
    void HandleSuperArmor(const DataComponent& tags);

private:
    static constexpr int NoTimer = engine::Tweens::None;

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollide(engine::Collider& other) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitJoystick();
    void LeaveSafeArea();
    void OnDragUpdated(const engine::DragGesture& gesture);
    void OnFall();
    void EndHitback();
    void RescueHostage(engine::SceneObject& hostage, int modelNumber);
    engine::SceneObject* ShowRoleModel(int skinId, const std::string& templateName);
    void SetSkinMaterial(bool isArmoured);
    void RestartIdle();
    std::string RoleClip(std::string_view animName) const;

    static inline engine::Ref<Player> instance;

    engine::Ref<Joystick> joy;
    std::optional<engine::DragGesture> curGesture;
    bool isAd = false;

    engine::Ref<engine::Collider> safeWall;  ///< Keeps the crowd off while a skill winds up.
    engine::Ref<AttackEffect> attackEftMono;
    ObjectRef brakEftNode, brakSkillEft;
    std::map<int, ObjectRef> eftDict;
    ObjectRef speedUpEft, batiEft;
    std::string dieEftName = "effect_die_01";

    int oldId = 0;
    ObjectRef roleNode, roleObj, roleShield;
    engine::Ref<RoleHangPos> hangPos;
    engine::Ref<engine::SkinnedMeshRenderer> skinRender;

    ObjectRef rescueNode;
    float rescueFollowDegreen = 35;  ///< Between neighbours in the fan.

    float comboCd = 5;  ///< Seconds without a gain of energy that end a combo.

    int deadTimer = NoTimer;
    int singTimer = NoTimer;
    int undeadCDtimer = NoTimer;
    int comboTimer = NoTimer;
    int roleTimer = NoTimer;
};
