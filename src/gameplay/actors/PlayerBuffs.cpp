/*
 * Applies energy, combos and buffs to the player and its weapon. Energy comes in through
 * SetEnergy, while buff events carry a BuffType that OnHandleBuff and OnRemoveBuff turn into
 * paired add and reset calls. The results stay in fields that the rest of the class reads:
 * addSpeed in MoveJoy, isInfEnergy when an ultimate's wind-up ends, and unDeadCD when something
 * hits the player.
 */
#include "data/player/GameData.h"
#include "data/tags/DataComponent.h"
#include "engine/core/Log.h"
#include "framework/tuning/Tools.h"
#include "gameplay/actors/BuffConfig.h"
#include "gameplay/actors/BuffList.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/Weapon.h"

using namespace engine;

namespace {

constexpr int ZoomedWeaponScale = 2;
constexpr int SuperArmourMark = 30;  // The `value1` of a tag record that grants armour...
constexpr float TagArmourTime = 5;   // ...for this many seconds.

void ShowAura(SceneObject* aura, bool isShown) {
    if (aura) aura->SetActive(isShown);
}

}  // namespace

void Player::SetEnergy(float value, bool isAnim) {
    // Compared before the field is overwritten: going from 40 to 60 feeds the combo, while 60 to
    // 60 or 100 to 0 does not.
    if (value > 0 && value != energy) CalculateCombo();
    energy = value;
    weapon->ActiveDazhao(value > 0);
    weapon->SetEnergy(value, isAnim);
}

void Player::CalculateCombo() {
    GameData::Singleton().AddCombo(1);
    // Restarting the wait keeps a combo alive: with comboCd at 5, changes at 0, 4 and 8 seconds
    // form one combo that ends at 13.
    Tweens::Cancel(comboTimer);
    comboTimer = Tweens::DelayedCall(comboCd, {this, &Player::ResetCombo}).Id();
}

void Player::ResetCombo() { GameData::Singleton().ResetCombo(); }

void Player::OnHandleBuff(int, const std::any& buffType) {
    // The payload must hold exactly a BuffType, or any_cast throws.
    switch (std::any_cast<BuffType>(buffType)) {
        case BuffType::bati: AddSuperArmor(); break;
        case BuffType::speedup: AddSpeed(); break;
        case BuffType::zoomIn: AddZoomInWeapon(); break;
        case BuffType::infEnergy: AddInfEnergy(); break;
    }
}

void Player::OnRemoveBuff(int, const std::any& buffType) {
    switch (std::any_cast<BuffType>(buffType)) {
        case BuffType::bati: ResetSuperArmor(); break;
        case BuffType::speedup: ResetSpeed(); break;
        case BuffType::zoomIn: ResetZoomInWeapon(); break;
        case BuffType::infEnergy: ResetInfEnergy(); break;
    }
}

void Player::AddSuperArmor() {
    const BuffItem* buff = GameData::Singleton().buffs->GetBuffItem(BuffType::bati);
    if (!buff) return;
    ShowAura(batiEft, true);
    SetUndeadTime(static_cast<float>(Tools::GetRemainTime(buff->endTime)));
    SetSkinMaterial(true);
}

void Player::ResetSuperArmor() {
    ShowAura(batiEft, false);
    CancelUndead();
    SetSkinMaterial(false);
}

void Player::AddSpeed() {
    const BuffConfig* catalogue = BuffConfig::Singleton();
    const BuffItem* buff = catalogue ? catalogue->GetBuff(BuffType::speedup) : nullptr;
    if (!buff) return;
    // Assigned, not added, so a repeated buff does not stack.
    addSpeed = buff->value;
    Log::Error("valu:{}", addSpeed);
    ShowAura(speedUpEft, true);
}

void Player::ResetSpeed() {
    ShowAura(speedUpEft, false);
    addSpeed = 0;
}

void Player::AddZoomInWeapon() {
    weaponScale = ZoomedWeaponScale;
    SetWeaponScale(ZoomedWeaponScale);
}

void Player::ResetZoomInWeapon() {
    weaponScale = 1;
    SetWeaponScale(1);
}

void Player::SetWeaponScale(float scale) { weapon->SetWeaponScale(scale); }

void Player::AddInfEnergy() {
    // Fills the bar once; while the flag below is set, ResetSkillSingTime does not empty it after
    // an ultimate.
    GameData::Singleton().SetEnergy(FullEnergy, true);
    isInfEnergy = true;
}

// Gives the protection alone, without the aura and the armoured material of the bati buff.
void Player::HandleSuperArmor(const DataComponent& tags) {
    if (tags.GetIntData(TagID::SuperArmour) == SuperArmourMark) SetUndeadTime(TagArmourTime);
}
