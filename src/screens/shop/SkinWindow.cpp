/*
 * Runs the shop's tabs, purchases and exit around one open shelf and one selected id. A tab click
 * puts up its shelf and then calls onClickItem, which previews the item that ShowShelf selected. A
 * purchase, by gold or by video, unlocks the selected item and calls onClickItem again, so the new
 * item is equipped at once where the shelf allows it. The handlers use the shelf without a test,
 * so a tab has to be open before they run.
 */
#include "screens/shop/SkinWindow.h"

#include "data/player/GameData.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventID.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/Player.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "screens/bindings/UIObjectExtension.h"
#include "screens/shop/ModelCtr.h"

using namespace engine;

void SkinWindow::OnInit() {
    uis = UIExport_SkinWindowByName(LoadContent(WinResConfig::SkinWindow));
    const auto onClickWeapons = [this] {
        Log::Error("on click weapon");
        OnClickMenuBtn(Shelf::Weapons);
    };
    uis.weaponBtn->SetOnClick({this, onClickWeapons});
    uis.skinBtn->SetOnClick({this, [this] { OnClickMenuBtn(Shelf::Skins); }});
    uis.motionBtn->SetOnClick({this, [this] { OnClickMenuBtn(Shelf::Motions); }});
    uis.closeBtn->SetOnClick({this, &SkinWindow::Leave});
    uis.unlockBtn->SetOnClick({this, &SkinWindow::BuyWithGold});
    UIObjectExtension::Set(uis.adBtn, {this, [this] {
                                           Tools::ShowReward(AdRow::ShopUnlock, {this, &SkinWindow::AdUnlockItem});
                                       }});
    uis.itemList->SetVirtual({this, &SkinWindow::onRenderItem});
    uis.itemList->onClickItem.Set(ui::IgnoringEvent({this, &SkinWindow::onClickItem}));
}

void SkinWindow::RefreshWeaponUI() {
    BrakGameCtr::Singleton().isPause = true;
    // The window is hidden and shown again with its old shelf. If that were still the weapons, the
    // click below would count as one on the open tab and do nothing.
    shelf.reset();
    uis.weaponBtn->Click();
    RefreshGold();
}

void SkinWindow::RefreshUI() {
    onClickItem();
    RefreshGold();
}

void SkinWindow::RefreshGold() { uis.goldBtn->SetTitle(std::to_string(Gold())); }

int SkinWindow::Gold() { return GameData::Singleton().GetValue(EventID::DataCurScore, 0); }

void SkinWindow::OnClickMenuBtn(Shelf::Kind tab) {
    if (shelf && shelf->kind == tab) return;
    switch (tab) {
        case Shelf::Weapons: ShowWeaponView(); break;
        case Shelf::Skins: ShowSkinView(); break;
        case Shelf::Motions: ShowMotionView(); break;
    }
    uis.menuBtnCtr->SetSelectedIndex(tab);
    onClickItem();
}

void SkinWindow::ShowWeaponView() {
    ShowShelf(Shelf::Weapons);
    // ShowPrice, which shows this button for goods not yet owned, does not run for weapons.
    uis.unlockBtn->SetVisible(false);
}

void SkinWindow::ShowShelf(Shelf::Kind kind) {
    shelf = Shelf{kind};
    curSelectId = curUseId = shelf->EquippedId();
    uis.itemList->SetItemCount(shelf->Count());
    // Ids start at 1 and list indices at 0, so id 3 selects index 2. An id of 0, for nothing
    // equipped, selects index 0 as well.
    uis.itemList->SetSelectedIndex(std::max(curUseId, 1) - 1);
}

void SkinWindow::BuyWithGold() {
    const auto item = shelf->Find(curSelectId);
    // Gold equal to the price is enough: 500 buys an item for 500, 499 does not.
    if (!item || !item->price || Gold() < *item->price) return;
    shelf->Unlock(curSelectId);
    GameData::Singleton().SubGold(*item->price);
    RefreshUI();
}

void SkinWindow::AdUnlockItem() {
    if (!shelf->Find(curSelectId)) return;
    shelf->Unlock(curSelectId);
    RefreshUI();
}

void SkinWindow::Leave() {
    UIManager::Singleton().SendWindowMessage(WinResConfig::MainWindow.comName, MainMessage::ShowHome);
    HideWin();
    Player::Singleton()->CheckSwitchSkinOrWeapon();
    ModelCtr::Singleton()->HideAll();
    Tools::ShowInterstitial(AdRow::CloseShop);
    // Ends the pause that RefreshWeaponUI began, so a new way out of the shop has to come through
    // here too.
    BrakGameCtr::Singleton().isPause = false;
}
