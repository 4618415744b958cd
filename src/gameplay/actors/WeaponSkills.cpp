/*
 * Takes a weapon's skill from its start to its end. UseSkill reads the skill's row, plays the
 * attack motion and sets off hit volumes, shake, sound and effects, the first three of these
 * through delays where their data gives them. The motion's completion runs UseSkillCmp, which
 * switches off the weapon's collider and may send the player back to idle. StopSkill instead ends
 * shake, effects and volumes part way.
 */
#include <algorithm>
#include <array>

#include "data/tables/GameDataManager.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioHelper.h"
#include "gameplay/actors/AttackBulletManager.h"
#include "gameplay/actors/AttackEffect.h"
#include "gameplay/actors/Bullet.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/Weapon.h"
#include "gameplay/camera/SkillShake.h"

using namespace engine;

namespace {

constexpr float HapticIntensity = 0.05f;
constexpr int HapticMilliseconds = 60;
constexpr float FadeToIdle = 0.8f;

/// A skill that launches hit volumes, and the id that they carry.
struct SkillLaunch {
    int skillId;
    int triggerId;
};

// An id found here launches its volumes with the paired trigger, so skill 11 launches with 4; an
// id that is absent launches nothing.
constexpr auto Launches = std::to_array<SkillLaunch>(
    {{11, 4}, {12, 2}, {21, 7}, {22, 2}, {31, 6}, {32, 8}, {41, 2}, {42, 2}, {51, 2}, {52, 2}, {61, 2}, {62, 2}});

/// From then on the victory motion plays: a skill fired before the pass ends without going back to idle.
bool IsLevelOver() { return Player::Singleton()->state == Player::PlayerState::invalid; }

}  // namespace

void Weapon::UseSkill(int id) {
    Player& player = *Player::Singleton();
    Haptics::Transient(HapticIntensity, HapticMilliseconds);
    const t_skillBean* skill = GameDataManager::Instance().t_skillContainer.GetBean(id);

    // The previous skill's completion must not fire during this one, where it would empty
    // `bullets` and switch the weapon's collider off.
    Tweens::Clear(skillAnimTimer);
    if (skill) {
        skillAnimTimer = player.PlayRoleAnim(skill->m_attackAniName, {this, &Weapon::UseSkillCmp},
                                             Character::DefaultFade, true, skill->m_cd);
        // UseSkillCmp makes the matching call with false, so this one is made only when there is a
        // timer to lead there.
        if (skillAnimTimer != NoTimer) HandleBoxObjOnUseWeapon(true);
    }

    if (const auto launch = std::ranges::find(Launches, id, &SkillLaunch::skillId); launch != Launches.end())
        UseNormalSkillByWeapon(id, launch->triggerId);
    ShakeSkill(id);
    if (skill) {
        // The capture holds a pointer to the row, not a copy, so the row must outlive the delay.
        const auto sound = [skill] { AudioHelper::Singleton().Play(skill->m_audioName, 1, skill->m_audioTime); };
        Tweens::DelayedCall(skill->m_audioDelay, {this, sound});
    }
    player.HandleSkillEft(id);
    HandleSkillEft(id);
}

void Weapon::UseNormalSkillByWeapon(int id, int triggerId) {
    const SkillInfo* entry = attackBullet ? attackBullet->GetBulletInfo(id) : nullptr;
    if (!entry) return;

    // Once launched, the volumes come out on time whatever stops the skill; only replacing the model, which owns these
    // calls, takes them along.
    const auto launchAfter = [&](float delay, auto makeVolume) {
        const auto launch = [=, this] { HandleBulletMove(makeVolume(*attackBullet), id, triggerId); };
        Tweens::DelayedCall(delay, {attackBullet.Get(), launch});
    };
    launchAfter(AttackBulletManager::GetDelay(*entry),
                [=](AttackBulletManager& catalogue) { return catalogue.HandleSkill(id, triggerId); });
    // Each delay counts from the same moment, not from the volume before: an entry with two
    // further bullets schedules three separate launches.
    for (const BulletInfo& further : entry->bulletList) {
        // `further` is copied into the call, while the entry is looked up again by id when the
        // delay ends.
        launchAfter(further.delay, [=](AttackBulletManager& catalogue) {
            return catalogue.GetBulletByInfo(further, *catalogue.GetBulletInfo(id), triggerId);
        });
    }
}

void Weapon::UseSkillCmp() {
    if (weaponCol) weaponCol->SetEnabled(false);
    HandleBoxObjOnUseWeapon(false);
    bullets.clear();
    skillAnimTimer = NoTimer;

    Player& player = *Player::Singleton();
    // A player whose `isStop` is unset keeps the current motion, and the two calls below are
    // skipped.
    if (!player.isStop || IsLevelOver()) return;
    player.PlayRoleAnim(RoleAnimName::idle, {}, FadeToIdle);
    DisableBrakObjForChanzi();
}

void Weapon::StopSkill() {
    if (skillShake) skillShake->StopTimer();
    if (attackEftMono) attackEftMono->StopEftTimer();
    // The exchange empties the member first, so the loop runs over a list that nothing else can
    // change.
    for (Bullet* bullet : std::exchange(bullets, {}))
        if (bullet) bullet->EnableCollider(false);
    Tweens::Clear(skillTimer);
    for (SceneObject* pivot : std::exchange(bulletList, {}))
        if (pivot) ReleasePivot(*pivot);
}

void Weapon::ShakeSkill(int id) {
    if (skillShake) skillShake->ShakeSkill(id);
}

void Weapon::HandleSkillEft(int id) {
    if (!attackEftMono) return;
    attackEftMono->StopEftTimer();
    attackEftMono->HandleSkill(id);
}
