#pragma once

#include <vector>

#include "framework/ui/BaseWindow.h"
#include "screens/bindings/UIExport_FruitWindowByName.h"

struct t_weaponBean;

/// The lucky wheel: a highlight runs round a ring of weapons and stops on one drawn by weight. The weapon that it holds
/// when it is left, even in the middle of a spin, is equipped.
class FruitWindow final : public BaseWindow {
public:
    using Weapons = std::vector<const t_weaponBean*>;

    static constexpr int NoWeapon = -1;

    FruitWindow() : BaseWindow(WinResConfig::FruitWindow.comName) {}

    /// The id of one of `pool`, by weight. It is `invalidId` only when there is no other; `NoWeapon` when there is
    /// none.
    static int Draw(Weapons pool, int invalidId);

private:
    void OnInit() override;
    void OnShown() override;
    void OnHide() override;
    void HandleMessage(int msgId, const std::any& para) override;

    void InitItems();
    void HandleValidWeaponPool();
    void UpdateItemsData();
    void AdUnlockItem();

    void spin();
    void CaculateRewardId();
    void stop();
    int GetRemainCount() const;
    void slowDownToId();
    void OnSpinEnd();

    void SetSelectItem(int index);
    void MoveNextSelectItem() { SetSelectItem(CellAfter(1)); }
    /// `InitItems` makes sure that the ring has a cell.
    int CellAfter(int steps) const { return (curIndex + steps) % static_cast<int>(items.size()); }
    /// A cell carries its weapon's id as its user data.
    int WeaponAt(int cell) const { return items[cell].root->data; }

    UIExport_FruitWindowByName uis;
    std::vector<UIExport_FruitItemByName> items;
    std::vector<UIExport_LightItemByName> lights;   ///< One beside each cell.
    std::vector<UIExport_LightItemByName> light1s;  ///< The second light of each corner cell.

    Weapons weaponPool;
    int rewardId = NoWeapon;
    int invalidRewardId = NoWeapon;  ///< Left out of the next draw.
    int curIndex = 0;
    bool isStop = false;  ///< The full-speed time is over.
    int spinTimer = engine::Tweens::None;
};
