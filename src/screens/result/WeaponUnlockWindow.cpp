/*
 * Shows the player's role with the next weapon in hand and settles what becomes of that weapon.
 * `nextWeapon` is chosen at each showing and read by the button handlers and by OnHide, so it must
 * stay put until the window has closed. The handlers record their outcome first and then meet in
 * NextGame. The debug object's `UseOldUnlockWeapon` decides whether OnHide adds the grant and the
 * wheel.
 */
#include "screens/result/WeaponUnlockWindow.h"

#include "data/player/GameData.h"
#include "data/player/Sums.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventID.h"
#include "framework/resources/ResHelper.h"
#include "framework/tuning/DebugTool.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/Player.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "screens/result/GameEndWindow.h"
#include "screens/shop/RolePreview.h"

using namespace engine;

namespace {

constexpr float RoleScale = 500;  ///< UI units to one world unit.

}  // namespace

const t_weaponBean* WeaponUnlockWindow::GetNextUnlockWeapon(int curLevel) {
    return GameEndWindow::GetNextUnlockWeapon(curLevel);
}

void WeaponUnlockWindow::OnInit() {
    uis = UIExport_WeaponUnlockWindowByName(LoadContent(WinResConfig::WeaponUnlockWindow));
    uis.nextBtn->SetOnClick({this, &WeaponUnlockWindow::OnClickNextBtn});
    uis.noThanksBtn->SetOnClick({this, &WeaponUnlockWindow::OnClickNextBtn});
    uis.adBtn->SetOnClick({this, &WeaponUnlockWindow::OnTapWeaponUnlock});
}

void WeaponUnlockWindow::OnShown() {
    uis.isHaveAdCtr->SetSelectedIndex(DebugTool::Singleton()->UseOldUnlockWeapon);
    ShowModel();
}

void WeaponUnlockWindow::OnHide() {
    GameData& player = GameData::Singleton();
    // Each closing moves the index on by one. After a video it has been lowered beforehand, so
    // that 4 goes to 3 and back to 4.
    ++player.DataCurWeaponUnlockIndex;
    ReturnModels();
    if (DebugTool::Singleton()->UseOldUnlockWeapon || !nextWeapon) return;

    player.SetUnlockWeapon(nextWeapon->m_t_id);
    UIManager& windows = UIManager::Singleton();
    windows.OpenWindow(WinResConfig::FruitWindow.comName, UILayer::HUD);
    // The wheel window is opened before it is sent the message, so that there is one to receive
    // it. The message carries the id of the weapon just granted.
    windows.SendWindowMessage(WinResConfig::FruitWindow.comName, FruitMessage::Force, nextWeapon->m_t_id);
}

void WeaponUnlockWindow::ShowModel() {
    // With no weapon left this is null and no model is loaded; the later steps test for it.
    nextWeapon = GameData::Singleton().GetNextUnlcokWeapon();
    if (nextWeapon)
        LoadWeaponModel(nextWeapon->m_model + RolePreview::WeaponSuffix, RolePreview::IdleAnim, nextWeapon->m_anim);
}

void WeaponUnlockWindow::LoadWeaponModel(const std::string& modelName, const std::string& anim,
                                         const std::string& weaponAnim) {
    Log::Error("LoadWeaponModel : {}", modelName);
    const t_skinBean* skin = RolePreview::EquippedSkin();
    if (!skin) return;
    // Clears what an earlier call put up, before `weaponModel` is overwritten and its handle to
    // the old weapon lost.
    ReturnModels();
    SceneObject* role = ResHelper::CreateModel(skin->m_model, Zero);
    if (!role) {
        Log::Error("can not find player model");
        return;
    }
    weaponModel = ResHelper::CreateModel(RolePreview::WeaponPath + modelName, Zero, nullptr, false);
    // A missing weapon model is tolerated: the role is then shown with empty hands.
    if (weaponModel) RolePreview::HoldWeapon(*role, *weaponModel);
    // The clip's name is the idle name followed by the weapon's own `m_anim`, so the pose depends
    // on the weapon held.
    PlayRoleAnim(*role, anim + weaponAnim);
}

void WeaponUnlockWindow::PlayRoleAnim(SceneObject& role, const std::string& clip) {
    UIManager::ShowObj(&role, uis.effectGraph, RoleScale, true);
    RolePreview::FaceViewer(role);
    if (RolePreview::PlayClip(role, clip)) Log::Error("clip:{}", clip);
}

void WeaponUnlockWindow::ReturnModels() {
    // Weapon and role are released separately: the weapon through its own handle, the role with
    // the graph that shows it.
    ResHelper::DestroySceneObject(weaponModel);
    UIManager::DestroyUIEft(uis.effectGraph, true);
}

void WeaponUnlockWindow::OnClickNextBtn() {
    GameData& player = GameData::Singleton();
    if (nextWeapon) {
        // Puts the weapon off to one interval past the highest unlock level: with 30 as the
        // highest and an interval of 5, it moves to 35.
        const int level = CappedSum(player.GetUnlockWeaponMaxLevel(), player.weaponUnlockInterval);
        player.SetUnlockWeaponLevel(nextWeapon->m_t_id, level);
    }
    NextGame();
}

void WeaponUnlockWindow::OnTapWeaponUnlock() {
    Tools::ShowReward(AdRow::Offer, {this, &WeaponUnlockWindow::UnlockWeaponSuccess});
}

void WeaponUnlockWindow::UnlockWeaponSuccess() {
    GameData& player = GameData::Singleton();
    --player.DataCurWeaponUnlockIndex;  // Undoes the step that closing takes: the list has become shorter instead.
    if (nextWeapon) {
        player.SetValue(EventID::DataCurWeaponId, nextWeapon->m_t_id);
        player.SetUnlockWeapon(nextWeapon->m_t_id);
        player.SetCurWeaponUnlockLevel(nextWeapon->m_unlockLevel);
    }
    // Comes after the new weapon id is stored, since the switch is meant to bring the player in
    // line with it.
    Player::Singleton()->CheckSwitchSkinOrWeapon();
    NextGame();
}

void WeaponUnlockWindow::NextGame() {
    BrakGameCtr::Singleton().NextStart();
    CloseWin();
}
