/*
 * Dresses the player in a skin and plays the clips that suit its weapon. SwitchRole looks up the
 * skin's row, shows its model, then refreshes what hangs on that model: the weapon's holding
 * point, the shield, the renderer and its material. RoleClip joins a base clip name with the
 * weapon's suffix, so a change of model or weapon has to be followed by RestartIdle, as
 * CheckSwitchSkinOrWeapon and ForceReloadWeapon do.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/EventID.h"
#include "framework/core/TweenExt.h"
#include "framework/resources/ResHelper.h"
#include "gameplay/actors/Player.h"
#include "gameplay/actors/RoleAnimName.h"
#include "gameplay/actors/RoleHangPos.h"
#include "gameplay/actors/Weapon.h"

using namespace engine;

void Player::SwitchRole(int toId, float time) {
    // Wearing the skin already makes this a no-op, and a pending return to the previous skin keeps
    // running.
    if (toId == playerId) return;
    const auto* skin = GameDataManager::Instance().t_skinContainer.GetBean(toId);
    if (!skin || skin->m_model.empty()) {
        Log::Error("切换角色失败：没有相应配置 t_skinBean id:{}", toId);
        return;
    }
    // Done only once the row is known to be good, so a failed lookup leaves both ids alone. Going
    // from 2 to 7 for ten seconds stores 2 in oldId, and the timer then switches back to 2.
    oldId = std::exchange(playerId, toId);

    roleObj = ShowRoleModel(toId, skin->m_model);
    if (roleObj) {
        weaponHangPos = hangPos->FindPos(toId, roleObj);
        if (SceneObject* shield = roleObj->Find("roleShield")) roleShield = shield;
        HideRoleShield();
        const SceneObject* renderNode = roleObj->Find("skinRender");
        skinRender = renderNode ? renderNode->Get<SkinnedMeshRenderer>() : nullptr;
        // A model worn before keeps its last material, so the choice is made anew from the
        // protection now running. It relies on playerId being updated above.
        SetSkinMaterial(unDeadCD > 0);
    }
    weapon->HangModel();

    // Any actual switch drops the pending return, so a skin chosen during a trial is not undone by
    // it.
    Tweens::Clear(roleTimer);
    if (time > 0) roleTimer = Tweens::DelayedCall(time, {this, &Player::ResetDefaultRole}).Id();
}

/// Models that have been worn stay under the role node, switched off and named by their skin's id.
SceneObject* Player::ShowRoleModel(int skinId, const std::string& templateName) {
    // All models go off before the search, so if none can be created, none stays visible.
    for (SceneObject* worn : roleNode->Children()) worn->SetActive(false);
    const std::string name = std::to_string(skinId);
    SceneObject* model = roleNode->Find(name);
    if (!model) model = ResHelper::CreateModel(templateName, Zero, roleNode);
    if (!model) return nullptr;
    // The skin's id as name is what lets the next Find reuse this model.
    model->name = name;
    model->SetActive(true);
    return model;
}

void Player::SetSkinMaterial(bool isArmoured) {
    if (!skinRender) return;
    // The id follows a fixed 0: skin 3 in armour gives Mat/skin_03_bati, and skin 12 gives
    // Mat/skin_012. If that material cannot be loaded, the current one stays.
    const std::string path = fmt::format("Mat/skin_0{}{}", playerId, isArmoured ? "_bati" : "");
    if (auto material = Assets::TryLoad<Material>(path)) skinRender->SetSharedMaterial(std::move(material));
}

void Player::CheckSwitchSkinOrWeapon(int) {
    CheckSwitchSkin();
    CheckSwitchWeapon();
    // Comes last, because the clip depends on both the role model and the weapon row that the
    // calls above may replace.
    RestartIdle();
}

void Player::CheckSwitchSkin() { SwitchRole(GameData::Singleton().GetValue(EventID::DataCurSkinId, 0)); }

void Player::CheckSwitchWeapon() { weapon->SwitchWeapon(GameData::Singleton().GetValue(EventID::DataCurWeaponId, 0)); }

void Player::ForceReloadWeapon() {
    if (weapon->weaponId <= 0) return;
    weapon->SwitchWeapon(weapon->weaponId, -1, true);
    RestartIdle();
}

void Player::RestartIdle() {
    SetRoleMoveAnimState();
    PlayRoleAnim(RoleAnimName::idle, {}, DefaultFade, true);
}

void Player::SetRoleMoveAnimState() {
    if (!roleObj) return;
    anim = roleObj->Get<Animation>();
    moveState = nullptr;
    if (!anim) return;
    const std::string walk = RoleClip(RoleAnimName::walk);
    // Matches on part of the name, and the last matching clip wins.
    for (const auto& clip : anim->States())
        if (clip->Name().find(walk) != std::string::npos) moveState = clip.get();
}

std::string Player::RoleClip(std::string_view animName) const {
    std::string name(animName);
    // With a suffix of _2, a clip called run becomes run_2; without a weapon row the base name is
    // used as it is.
    if (weapon && weapon->weaponConfig) name += weapon->weaponConfig->m_anim;
    return name;
}

int Player::PlayRoleAnim(std::string_view animName, Action endAction, float fadeLength, bool isRewind, float loopDelay,
                         float endFadeLength) {
    return PlayAnim(RoleClip(animName), std::move(endAction), fadeLength, isRewind, loopDelay, endFadeLength);
}

void Player::PlayWalk() { PlayRoleAnim(RoleAnimName::walk); }

float Player::GetRoleAnimLength(std::string_view animName) const { return GetAnimlength(RoleClip(animName)); }

SceneObject* Player::GetPlayerPos(std::string_view posName) const { return hangPos->GetStaticPos(posName); }

void Player::SetActiveRoleShield(bool isShow) {
    if (roleShield) roleShield->SetActive(isShow);
}

void Player::ShowRoleShield(float delayHide) {
    if (!roleShield) return;
    // Drops an earlier pending hide, which would otherwise cut this showing short.
    Tweens::CancelAll(*roleShield);
    SetActiveRoleShield(true);
    // With 0 or less the shield stays until it is hidden explicitly.
    if (delayHide > 0)
        TweenExt::delayedCall(roleShield, delayHide, {this, [this](const std::any&) { HideRoleShield(); }});
}

void Player::PrintEvent(int) { Log::Error("AnimEvent:"); }
