/*
 * Runs a skill from the release of the finger to the end of its wind-up. UseSkill picks the skill
 * from the weapon's row, starts the wind-up, cooldown and no-move times from the skill's row, and
 * leaves the attack to the weapon. The ultimate's energy is spent only when ResetSkillSingTime
 * ends the wind-up. The three time fields are not counted down here: each holds its full length
 * until a delayed call sets it to 0, so other code should only test whether it is above 0.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/physics/Collider.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/camera/CameraCtr.h"

using namespace engine;

namespace {

constexpr int SmallSweepSkill = 2;
constexpr int WideSweepSkill = 4;

}  // namespace

void Player::UseSkill() {
    const t_weaponBean* row = weapon->weaponConfig;
    if (!IsStart() || state == PlayerState::hitback || skillCD > 0 || dragMoveAnim == DragMoveAnim::skillMotion || !row)
        return;

    // At 100 energy m_skill1 fires, at 99 m_skill2.
    const int skillId = energy >= FullEnergy ? row->m_skill1 : row->m_skill2;
    // Without a skill row there is no wind-up, cooldown or move lock, yet the weapon is still told
    // to fire.
    if (const auto* skill = GameDataManager::Instance().t_skillContainer.GetBean(skillId)) {
        SetSkillSingTime(skillId, skill->m_singTime);
        SetSkillCD(skill->m_cd);
        SetNoMoveCD(skill->m_noMoveTime);
    }
    weapon->UseSkill(skillId);
    ActiveBrakEft(false);
}

void Player::SetSkillSingTime(int skillId, float time) {
    if (time <= 0) return;
    skillSingTime = time;
    if (safeWall) safeWall->SetEnabled(true);
    Tweens::Cancel(singTimer);
    singTimer = Tweens::DelayedCall(time, {this, [this, skillId] { ResetSkillSingTime(skillId); }}).Id();
    // Protects the player for at least the wind-up; a longer protection already running is kept.
    SetUndeadTime(time);
}

// The default id of 0 ends a wind-up without spending energy, since it can never count as the
// ultimate.
void Player::ResetSkillSingTime(int skillId) {
    skillSingTime = 0;
    singTimer = NoTimer;
    if (safeWall) safeWall->SetEnabled(false);

    // The bar may also have filled while an ordinary skill wound up; that energy is not spent yet.
    const bool isUltimate = skillId > 0 && weapon->weaponConfig && skillId == weapon->weaponConfig->m_skill1;
    if (!isUltimate || energy < FullEnergy) return;
    if (!isInfEnergy) GameData::Singleton().SetEnergy(0, true);
    // After a level pass the camera flies to the victory view, which a lift for a wind-up ending on the way would jolt.
    if (CameraCtr* camera = CameraCtr::Singleton(); camera && state != PlayerState::invalid) camera->MoveUp(skillId);
}

void Player::SetSkillCD(float cd) {
    if (cd <= 0) return;
    skillCD = cd;
    Tweens::DelayedCall(cd, {this, &Player::ResetSkillCD});
}

void Player::SetNoMoveCD(float cd) {
    if (cd <= 0) return;
    unMoveCD = cd;
    Tweens::DelayedCall(cd, {this, &Player::ResetNoMoveCD});
}

void Player::StopSkill() {
    weapon->StopSkill();
    StopSkillEft();
}

void Player::HandleSkillEft(int skillId) {
    StopSkillEft();
    if (attackEftMono) attackEftMono->HandleSkill(skillId);
}

void Player::StopSkillEft() {
    if (attackEftMono) attackEftMono->StopEftTimer();
}

SceneObject* Player::GetEft(int skillId) {
    // The lookup adds an empty entry for a new id, which the return below fills, so later calls
    // reuse the effect.
    ObjectRef& effect = eftDict[skillId];
    if (effect) return effect;
    if (skillId != SmallSweepSkill && skillId != WideSweepSkill) Log::Error("no eft with skillId:{}", skillId);
    // An unknown id is logged but still gets the small sweep: 7 yields effect_sweeper_out_small,
    // kept under 7.
    const char* name = skillId == WideSweepSkill ? "effect_sweeper_out" : "effect_sweeper_out_small";
    return effect = ResHelper::CreateEft(name, Zero, brakEftNode);
}

// Remembers the effect handed out last, the one that ActiveBrakEft and SwitchWeapon act on.
SceneObject* Player::GetBrakSkillEft(int skillId) { return brakSkillEft = GetEft(skillId); }

void Player::ActiveBrakEft(bool isActive) {
    if (brakSkillEft) brakSkillEft->SetActive(isActive);
}

void Player::SwitchWeapon() { ResHelper::DestroySceneObject(brakSkillEft); }

void Player::UseDragSkill() {
    if (weapon->weaponConfig && weapon->weaponConfig->m_skill3 == Weapon::DragSkill) ActiveXiFu(true);
}

void Player::ActiveXiFu(bool isActive) { weapon->ActiveXiFu(isActive); }

int Player::GetCurXifuCount() const { return weapon->GetCurXifuCount(); }
