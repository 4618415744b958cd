#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine
class AttackBulletManager;
class AttackEffect;
class Bullet;
class SkillShake;
struct t_weaponBean;

enum class WeaponState { invalid, normal, other };

/// The player's weapon: equips a model, fires its skills, holds enemies by suction and shows the energy.
/// docs/formats/weapons.md describes what a model carries.
class Weapon final : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    /// In a row's `skill3`: the suction is on for as long as the finger is down.
    static constexpr int DragSkill = 13;

    const t_weaponBean* weaponConfig = nullptr;  ///< Table rows last as long as the process.
    int weaponId = -1;
    ObjectRef weaponObj;  ///< The model.
    WeaponState state = WeaponState::invalid;
    int skillId = 0;

    // The model (Weapon.cpp)

    /// With a `time` above 0 the previous weapon comes back after that many seconds.
    void SwitchWeapon(int toId, float time = -1, bool isForce = false);
    void ResetDefaultWeapon() { SwitchWeapon(oldWeaponId); }
    /// Puts the model in the role's hands, or on the weapon's own node when its row says so, at the size that the
    /// player's buffs give it.
    void HangModel();
    void SetWeaponScale(float scale);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    /// The shove collider and the knock-down volume are off while a skill's clip plays.
    void HandleBoxObjOnUseWeapon(bool isUseWeapon);
    void AbleBrakObjForChanzi() { SetShovelActive(true); }
    void DisableBrakObjForChanzi() { SetShovelActive(false); }

    /// Switching the suction off lets go of every enemy it holds.
    void ActiveXiFu(bool isOn);
    int GetCurXifuCount() const { return xifuObj ? xifuObj->ChildCount() : 0; }

    /// Shows or hides the energy bar.
    void ActiveDazhao(bool isOn);
    void SetEnergy(float energy, bool isAnim);

    // Skills (WeaponSkills.cpp)

    void UseSkill(int id);
    void StopSkill();
    void SetSkill(int id) { skillId = id; }
    void SetWeaponState(WeaponState newState) { state = newState; }
    void DestroyBullet() { bullets.clear(); }
    void UseNormalSkillByWeapon(int id, int triggerId);

    // The motions of hit volumes (WeaponMotions.cpp)

    void HandleBulletMove(Bullet* bullet, int id, int triggerId);
    /// A thrust that moves with the player.
    static void MoveStraight(Bullet& bullet);
    /// A throw that stays on its line.
    static void MoveStraightInWorld(Bullet& bullet);
    /// Keeps the volume on for as many whole turns of the role's spin as fit into `time`.
    void UseRotate(Bullet& bullet, int triggerId, float time);
    /// Flings the model itself out and back along an arc.
    void UsesSkill_BrakRotateKill(Bullet& bullet, bool isRotate);
    /// Thrusts the spinning model and the volume of a `SkillDataComp` record straight out and back.
    void UsesSkill_BrakRotateKill2(int dataId);
    /// Three copies circle the player in place of the model.
    void UseSkill_ThreeWeaponRotateFollow(Bullet& bullet, int id);
    /// A ring of `count` volumes flies out.
    void UseSkill_WeaponFlyOut(Bullet& bullet, int id, int triggerId, int count);
    /// Slides an object between two local points at its own height.
    static int MoveLocalXZ(engine::SceneObject& object, engine::Vec3 from, engine::Vec3 to,
                           engine::Delegate<bool()> cancel, engine::Action onComplete);

private:
    static constexpr int NoTimer = engine::Tweens::None;

    void ReadModel();
    void HandleWeaponInfo(engine::SceneObject* info);
    void SetVisible(bool isVisible);
    void SetShovelActive(bool isActive);
    void SetFlowValue(float value);

    void UseSkillCmp();
    void ShakeSkill(int id);
    void HandleSkillEft(int id);

    void EndSwing(engine::SceneObject& pivot, Bullet* bullet);
    void EndCircling(engine::SceneObject& pivot);
    static void handleBulletRotateFollow(Bullet& bullet, engine::SceneObject& pivot, int index, int max);
    static void ReleasePivot(engine::SceneObject& pivot);

    int oldWeaponId = 0;

    // Parts of the model; it may lack any of them.
    engine::Ref<AttackBulletManager> attackBullet;
    engine::Ref<AttackEffect> attackEftMono;
    engine::Ref<SkillShake> skillShake;
    engine::Ref<engine::Collider> weaponCol;
    engine::Ref<engine::MeshRenderer> weaponRender;
    ObjectRef brakObj;     ///< The shove collider.
    ObjectRef hitdownObj;  ///< The knock-down volume.
    ObjectRef xifuObj;     ///< The suction volume; its children are the enemies it holds.
    ObjectRef xifuEnd, normalEftNode, normalSkillEft;
    ObjectRef energyObj;

    std::vector<engine::Ref<Bullet>> bullets;  ///< Launched by the current skill.
    std::vector<ObjectRef> bulletList;         ///< The pivots of circling volumes.

    int skillTimer = NoTimer;
    int skillAnimTimer = NoTimer;
    int energyTimer = NoTimer;
    int weaponTimer = NoTimer;
};
