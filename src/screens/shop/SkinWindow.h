#pragma once

#include <optional>

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_SkinWindowByName.h"
#include "screens/shop/Shelf.h"

/// The shop, with a tab each for weapons, skins and victory motions. Selecting an item previews it on the `ModelCtr`
/// and, when it is owned, equips it. The window is hidden when left, not closed.
class SkinWindow final : public BaseWindow {
public:
    SkinWindow() : BaseWindow(WinResConfig::SkinWindow.comName) {}

    /// For a purchase that was made outside the window.
    void BuySkin() { RefreshGold(); }

private:
    /// The pages of a row's controller "state".
    enum ItemState { Missing, Locked, Owned, InUse };

    void OnInit() override;
    void OnShown() override { RefreshWeaponUI(); }

    // Tabs, buying and leaving (SkinWindow.cpp)

    void RefreshWeaponUI();
    void RefreshUI();
    void RefreshGold();
    static int Gold();
    void OnClickMenuBtn(Shelf::Kind tab);
    void ShowWeaponView();
    void ShowSkinView() { ShowShelf(Shelf::Skins); }
    void ShowMotionView() { ShowShelf(Shelf::Motions); }
    void ShowShelf(Shelf::Kind kind);
    void BuyWithGold();
    void AdUnlockItem();
    void Leave();

    // Rows and the selection (SkinWindowItems.cpp)

    void onRenderItem(int index, Panel& row) const;
    // Each redraws the row of an item of the open tab, if that row is in view.
    void RefreshWeaponItem(int id) const { RefreshItem(id); }
    void RefreshSkinItem(int id) const;
    void RefreshMotionItem(int id) const;
    /// The state that the row now shows; nothing when it is out of view.
    std::optional<ItemState> RefreshItem(int id) const;
    void onClickItem();
    void OnClickWeaponItem(bool isOwned);
    void OnClickSkinItem(bool isOwned);
    void OnClickMotionItem(bool isOwned);
    void ShowPrice(bool isOwned);

    UIExport_SkinWindowByName uis;
    std::optional<Shelf> shelf;  ///< Of the open tab.
    int curSelectId = 0;
    int curUseId = 0;
};
