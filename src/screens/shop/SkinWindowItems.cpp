/*
 * Draws the rows of the open shelf and answers a selection. A click takes its id from the list's
 * index, loads the preview, sets the buttons, equips the item if that is possible, and last
 * refreshes the list. The refresh comes back through onRenderItem, where RefreshItem compares each
 * row's id with curSelectId and curUseId, so both must be up to date by then.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Loader.h"
#include "framework/ui/UIManager.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "screens/shop/ModelCtr.h"
#include "screens/shop/RolePreview.h"
#include "screens/shop/SkinWindow.h"

using namespace engine;

namespace {

// The pages of a row's controller "select", and of the window's "showAD".
enum Selection { Selected, Unselected };
// The order of these values is the order of the controller's pages, as they are passed on as
// indices.
enum VideoOffer { NoVideo, MotionVideo, WeaponVideo };

}  // namespace

void SkinWindow::onRenderItem(int index, Panel& /*row*/) const {
    const int id = index + 1;
    switch (shelf->kind) {
        case Shelf::Weapons: RefreshWeaponItem(id); break;
        case Shelf::Skins: RefreshSkinItem(id); break;
        case Shelf::Motions: RefreshMotionItem(id); break;
    }
}

void SkinWindow::RefreshSkinItem(int id) const {
    const auto state = RefreshItem(id);
    // A row out of view gives an empty state, which equals neither value, so nothing is logged for
    // it.
    if (state == Locked || state == Owned) Log::Error("skin id:{} curUseId:{}", id - 1, curUseId);
}

void SkinWindow::RefreshMotionItem(int id) const {
    if (RefreshItem(id).has_value()) Log::Error("Refresh motion{}", id - 1);
}

std::optional<SkinWindow::ItemState> SkinWindow::RefreshItem(int id) const {
    Panel* row = uis.itemList->Row(id - 1);
    if (!row) return {};
    ItemState state = Missing;
    if (const auto item = shelf->Find(id)) {
        row->Need<ui::Loader>("icon").SetUrl(UIManager::Singleton().GetItemUrl("Skin", item->icon));
        // An owned item that is in use still shows as Owned on a shelf that cannot equip. With id
        // 2 and curUseId 2, a skin is InUse, but a weapon is so only while CanEquip holds.
        state = !shelf->IsOwned(id) ? Locked : id == curUseId && shelf->CanEquip() ? InUse : Owned;
    }
    row->NeedController("select").SetSelectedIndex(id == curSelectId ? Selected : Unselected);
    row->NeedController("state").SetSelectedIndex(state);
    return state;
}

void SkinWindow::onClickItem() {
    curSelectId = uis.itemList->SelectedIndex() + 1;
    const bool isOwned = shelf->IsOwned(curSelectId);
    switch (shelf->kind) {
        case Shelf::Weapons: OnClickWeaponItem(isOwned); break;
        case Shelf::Skins: OnClickSkinItem(isOwned); break;
        case Shelf::Motions: OnClickMotionItem(isOwned); break;
    }
    // An item that is not owned is only previewed, and the equipped one stays as it was. For an
    // owned item curUseId moves even when the shelf cannot equip; RefreshItem allows for that.
    if (isOwned) {
        if (shelf->CanEquip()) shelf->Equip(curSelectId);
        curUseId = curSelectId;
    }
    uis.itemList->Refresh();
}

void SkinWindow::OnClickWeaponItem(bool isOwned) {
    const t_weaponBean* weapon = GameDataManager::Instance().t_weaponContainer.GetBean(curSelectId);
    if (weapon)
        ModelCtr::Singleton()->LoadWeaponModel(weapon->m_model + RolePreview::WeaponSuffix, RolePreview::IdleAnim,
                                               weapon->m_anim);
    uis.unlockTxt->SetVisible(!isOwned);
    uis.unlockTxt->SetText(fmt::format("Unlock at level {}", GameData::Singleton().GetUnlockWeaponLevel(curSelectId)));

    // The comparison is strict: a weapon with unlock level 5 is not passed by at level 5, but is
    // from level 6 on.
    const bool isPassedBy = weapon && !isOwned && weapon->m_unlockLevel < BrakGameCtr::Singleton().curLevelId;
    // For weapons CanEquip is the switch for the old unlock flow, so the new flow offers no video
    // here.
    uis.showADCtr->SetSelectedIndex(isPassedBy && shelf->CanEquip() ? WeaponVideo : NoVideo);
}

void SkinWindow::OnClickSkinItem(bool isOwned) {
    if (isOwned) Log::Error("refresh:{}", curUseId);
    ShowPrice(isOwned);
    uis.showADCtr->SetSelectedIndex(NoVideo);
    // The preview takes the skin from its row and not from the player's data, so a skin can be
    // seen before it is owned.
    if (const t_skinBean* skin = GameDataManager::Instance().t_skinContainer.GetBean(curSelectId))
        ModelCtr::Singleton()->LoadSkinModel(skin->m_model, RolePreview::IdleAnim);
}

void SkinWindow::OnClickMotionItem(bool isOwned) {
    ShowPrice(isOwned);
    uis.showADCtr->SetSelectedIndex(isOwned ? NoVideo : MotionVideo);
    const t_motionBean* motion = GameDataManager::Instance().t_motionContainer.GetBean(curSelectId);
    // A motion is shown on the equipped skin. If either row is missing, the former preview stays
    // on the stage.
    const t_skinBean* skin = RolePreview::EquippedSkin();
    if (motion && skin) ModelCtr::Singleton()->LoadMotionModel(skin->m_model, motion->m_animName);
}

// For skins and motions only: the price is read below without a test, and weapons have none.
void SkinWindow::ShowPrice(bool isOwned) {
    uis.unlockTxt->SetVisible(false);
    uis.unlockBtn->SetVisible(!isOwned);
    const auto item = shelf->Find(curSelectId);
    if (isOwned || !item) return;
    uis.unlockBtn->SetTitle(std::to_string(*item->price));
    // The comparison serves as the page number: at a price of 300, 299 gold gives page 1 and 300
    // gold gives page 0.
    uis.goldRedCtr->SetSelectedIndex(Gold() < *item->price);
}
