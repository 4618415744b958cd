/*
 * Equips the weapon's model and keeps the parts of it that later calls switch on and off.
 * `SwitchWeapon` destroys the old model, creates the new one, then runs `HangModel` and
 * `ReadModel`, which passes the `weaponInfo` node on to `HandleWeaponInfo`. The later calls work
 * on the references found there and allow for parts that a model lacks. `Player::IsHitDownActive`
 * is set along with the knock-down volume. The player singleton has to exist before a model is
 * hung.
 */
#include "gameplay/actors/Weapon.h"

#include <algorithm>

#include "data/tables/GameDataManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/SceneObjectExtension.h"
#include "framework/core/TransformExtensionOrigin.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/WeaponHangPos.h"
#include "gameplay/camera/SkillShake.h"
#include "gameplay/enemies/Enemy.h"

using namespace engine;
using SceneObjectExtension::GetOrAddComponent;

namespace {

constexpr Vec3 UnhungPosition{0, 0, -0.1f};  // Of a model that the role does not hold.
constexpr int LastShovelId = 2;
constexpr float LeastShownEnergy = 10;  // So that the bar never shrinks to nothing.
constexpr float EnergyFlowTime = 1;
constexpr std::string_view FlowValue = "_FlowValue";

void SetActive(SceneObject* node, bool isActive) {
    if (node) node->SetActive(isActive);
}

}  // namespace

void Weapon::SwitchWeapon(int toId, float time, bool isForce) {
    if (toId == weaponId && !isForce) return;
    const t_weaponBean* row = GameDataManager::Instance().t_weaponContainer.GetBean(toId);
    // A bad id leaves the present weapon, and any return already timed, as they were.
    if (!row || row->m_model.empty()) {
        Log::Error("切换武器失败：没有相应配置 weaponId:{}", toId);
        return;
    }

    if (weaponObj) {
        ActiveXiFu(false);  // Or the enemies it holds would be destroyed with it.
        weaponObj->DestroyNow();
    }
    weaponConfig = row;
    // Going from 3 to 7 leaves 3 in `oldWeaponId`, which is what `ResetDefaultWeapon` equips when
    // the time is up.
    oldWeaponId = std::exchange(weaponId, toId);
    weaponObj = ResHelper::CreateModel("weapon/" + row->m_model, Zero, &Object());
    HangModel();
    if (weaponObj) ReadModel();

    // An earlier timed return would otherwise replace the weapon just equipped.
    Tweens::Clear(weaponTimer);
    if (time > 0) weaponTimer = Tweens::DelayedCall(time, {this, &Weapon::ResetDefaultWeapon}).Id();
}

void Weapon::HangModel() {
    if (!weaponObj) return;
    const Player& player = *Player::Singleton();
    SceneObject* hands = player.weaponHangPos;
    // An empty or "0" `m_hangPos` in the row means that the role does not hold the model.
    if (hands && !weaponConfig->m_hangPos.empty() && weaponConfig->m_hangPos != "0")
        TransformExtensionOrigin::ResetParent(*weaponObj, hands);
    else
        TransformExtensionOrigin::ResetParent(*weaponObj, &Object(), UnhungPosition);
    SetWeaponScale(static_cast<float>(player.weaponScale));
}

void Weapon::ReadModel() {
    GetOrAddComponent<WeaponHangPos>(Object()).UpdateHangPos(*weaponObj);
    attackEftMono = weaponObj->Get<AttackEffect>();
    attackBullet = GetOrAddComponent<AttackBulletManager>(*weaponObj);
    skillShake = GetOrAddComponent<SkillShake>(*weaponObj);

    if (weaponObj->ChildCount() > 0) {
        SceneObject& mesh = weaponObj->Child(0);
        weaponCol = GetOrAddComponent<MeshCollider>(mesh);
        weaponRender = mesh.GetInChildren<MeshRenderer>();
    }
    normalEftNode = weaponObj->Find("normalEft");
    if (normalEftNode && normalEftNode->ChildCount() > 0) normalSkillEft = normalEftNode->Child(0);
    HandleWeaponInfo(weaponObj->Find("weaponInfo"));
}

void Weapon::HandleWeaponInfo(SceneObject* info) {
    if (!info) return;
    brakObj = info->Find("brakPos/brakObj");
    // `ReadModel` has set `attackBullet` by now, so it is used without a check.
    if (!attackBullet->isBrakOnMove) SetActive(brakObj, false);

    hitdownObj = info->Find("hitdownObj");
    Player::IsHitDownActive = hitdownObj && hitdownObj->IsActiveSelf();

    xifuObj = info->Find("xifu");
    xifuEnd = info->Find("xifuEnd");
    ActiveXiFu(false);

    energyObj = info->Find("effect_weapon_energy");
    SetActive(energyObj, false);

    Player::Singleton()->backLeftNode = info->Find("backLeftNode");
    Player::Singleton()->backRightNode = info->Find("backRightNode");
}

void Weapon::SetWeaponScale(float scale) {
    if (weaponObj) weaponObj->SetLocalScale(One * scale);
}

void Weapon::SetVisible(bool isVisible) {
    SetActive(weaponObj, isVisible);
    Object().SetActive(isVisible);
}

void Weapon::HandleBoxObjOnUseWeapon(bool isUseWeapon) {
    // After the clip the shove collider returns only when `isBrakOnMove` is set, the knock-down
    // volume whenever the model has one.
    SetActive(brakObj, !isUseWeapon && attackBullet && attackBullet->isBrakOnMove);
    SetActive(hitdownObj, !isUseWeapon);
    Player::IsHitDownActive = hitdownObj && !isUseWeapon;
}

void Weapon::SetShovelActive(bool isActive) {
    // Only weapons 1 and 2 react; for others the call does nothing.
    if (weaponId >= 1 && weaponId <= LastShovelId) SetActive(brakObj, isActive);
}

void Weapon::ActiveXiFu(bool isOn) {
    // Made on first use and kept, for a model that brings no effect of its own.
    if (isOn && !normalSkillEft) normalSkillEft = ResHelper::CreateEft("effect_sweeper_in", Zero, normalEftNode);
    SetActive(normalSkillEft, isOn);
    if (!xifuObj) return;

    // The enemies leave first, so that they are never switched off along with the volume.
    if (!isOn) {
        for (SceneObject* held : xifuObj->Children())
            if (Enemy* enemy = held->Get<Enemy>()) enemy->ExitXifu();
    }
    xifuObj->SetActive(isOn);
    SetActive(xifuEnd, isOn);
}

void Weapon::ActiveDazhao(bool isOn) { SetActive(energyObj, isOn); }

void Weapon::SetEnergy(float energy, bool isAnim) {
    if (energyObj) {
        // Were `FullEnergy` 100, an energy of 3 would count as 10 and scale the bar to 0.1;
        // anything above full stops at 1.
        energy = std::max(LeastShownEnergy, energy);
        energyObj->SetLocalScale({std::min(energy / Player::FullEnergy, 1.0f), 1, 1});
    }
    if (!weaponRender) return;

    // 0 is full and 1 is empty.
    const float emptiness = (Player::FullEnergy - energy) / Player::FullEnergy;
    Tweens::Clear(energyTimer);
    if (isAnim) {
        // Starts from the value now shown, so a change that interrupts a running flow makes no
        // jump.
        const float shown = weaponRender->GetFloat(FlowValue);
        energyTimer = Tweens::Value(shown, emptiness, EnergyFlowTime, {this, &Weapon::SetFlowValue}).Id();
    } else {
        SetFlowValue(emptiness);
    }
}

void Weapon::SetFlowValue(float value) {
    if (weaponRender) weaponRender->SetFloat(FlowValue, value);
}
