/*
 * Builds the wheel's ring, fills it with the weapons that the player's level has unlocked, and
 * shows where the highlight stands and what was won. Each showing starts a spin by itself, and a
 * video buys another. `rewardId` links the steps: the draw sets it early in the spin, `OnSpinEnd`
 * presents it and `OnHide` equips it. The ring's cells and lights are matched by index, so their
 * order in the layout matters.
 */
#include "screens/wheel/FruitWindow.h"

#include <fmt/core.h>

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "framework/ads/AdsIDs.h"
#include "framework/core/EventID.h"
#include "framework/tuning/Tools.h"
#include "framework/ui/UIAnimTool.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "gameplay/actors/Player.h"
#include "gameplay/level/LoopRotateLocal.h"
#include "screens/bindings/UIObjectExtension.h"

using namespace engine;

namespace {

constexpr std::string_view IconPackage = WinResConfig::SkinWindow.package;
constexpr int CellsPerSide = 4;
constexpr float ModelScale = 150;
constexpr float ModelTurnSpeed = -0.2f;

const t_weaponBean* WeaponRow(int id) { return GameDataManager::Instance().t_weaponContainer.GetBean(id); }

void PopIn(ui::Button& button) {
    // `spin` made the button untouchable, so showing it again is not enough.
    button.SetTouchable(true);
    UIAnimTool::DelayScaleFadeShow(&button, 0);
}

/// Child `index` of `group`, which must have what the ring uses of a cell or a light.
template <class Binding>
Binding PartAt(const ui::Panel& group, int index) {
    auto* part = dynamic_cast<ui::Panel*>(&group.ChildAt(index));
    // `Missing` must not return, since the binding is built from `part`.
    if (!part) group.Missing(fmt::format("child {}", index), "is no panel");
    return Binding(part);
}

template <class Binding>
void SelectOnly(const std::vector<Binding>& ring, int index) {
    // An index outside the ring, such as -1, switches all of them off.
    for (int i = 0; i < std::ssize(ring); ++i) ring[i].selectCtr->SetSelectedIndex(i == index ? 1 : 0);
}

}  // namespace

void FruitWindow::OnInit() {
    UIManager::Singleton().LoadPackage(IconPackage);
    uis = UIExport_FruitWindowByName(LoadContent(WinResConfig::FruitWindow));
    InitItems();
    uis.Btn->SetOnClick({this, &BaseWindow::CloseWin});
    UIObjectExtension::Set(uis.spinBtn, {this, &FruitWindow::spin});
    const auto watchVideo = [this] { Tools::ShowReward(AdRow::WheelAgain, {this, &FruitWindow::AdUnlockItem}); };
    UIObjectExtension::Set(uis.adBtn, {this, watchVideo});
}

void FruitWindow::InitItems() {
    const Panel& cells = *uis.fruitGroup.root;
    for (int i = 0; i < cells.ChildCount(); ++i) items.push_back(PartAt<UIExport_FruitItemByName>(cells, i));
    // `CellAfter` divides by the number of cells, so an empty ring is refused here.
    if (items.empty()) cells.Missing("cells", "are missing");
    const Panel& bulbs = *uis.lightGroup.root;
    // The layout lists one light for each cell first and the corners' extra ones after them: with
    // 16 cells and 20 lights, 0 to 15 go to `lights` and 16 to 19 to `light1s`.
    for (int i = 0; i < bulbs.ChildCount(); ++i)
        (i < cells.ChildCount() ? lights : light1s).push_back(PartAt<UIExport_LightItemByName>(bulbs, i));
}

void FruitWindow::OnShown() {
    // Without this, `CaculateRewardId` would keep the weapon of the last showing instead of
    // drawing. The pool has to be filled before `spin`, which returns early on an empty one.
    rewardId = NoWeapon;
    HandleValidWeaponPool();
    spin();
    for (const auto& item : items) item.root->Need("n1").SetAlpha(0);
    for (const auto& light : lights) light.root->Need("n1").SetAlpha(0);
    // With nothing to win, no spin runs and `OnSpinEnd` never comes, so the button that closes the
    // window is brought back here.
    if (weaponPool.empty()) PopIn(*uis.Btn);
}

void FruitWindow::OnHide() {
    stop();
    // `NoWeapon` has no row, so leaving without a result changes nothing.
    if (!WeaponRow(rewardId)) return;
    GameData::Singleton().SetValue(EventID::DataCurWeaponId, rewardId);
    if (Player* player = Player::Singleton()) player->CheckSwitchSkinOrWeapon();
}

void FruitWindow::HandleMessage(int msgId, const std::any& para) {
    // The pointer form of `any_cast` gives null for another type, so a message without an int is
    // ignored.
    const int* weaponId = std::any_cast<int>(&para);
    // A positive id set here survives `CaculateRewardId`, which draws only when there is none.
    if (weaponId && msgId == FruitMessage::Force) rewardId = *weaponId;
    if (weaponId && msgId == FruitMessage::Exclude) invalidRewardId = *weaponId;
}

void FruitWindow::HandleValidWeaponPool() {
    const int level = GameData::Singleton().GetValue(EventID::DataCurLevel, 0);
    weaponPool.clear();
    for (const auto& weapon : GameDataManager::Instance().t_weaponContainer.list)
        if (weapon.m_unlockLevel <= level) weaponPool.push_back(&weapon);
    UpdateItemsData();
}

void FruitWindow::UpdateItemsData() {
    if (weaponPool.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A short pool repeats round the ring: of 5 weapons, the first stands in cells 0, 5, 10
        // and 15 of 16.
        const auto& weapon = *weaponPool[i % weaponPool.size()];
        items[i].root->data = weapon.m_t_id;
        items[i].iconLoader->SetUrl(UIManager::Singleton().GetItemUrl(IconPackage, weapon.m_icon));
    }
}

void FruitWindow::AdUnlockItem() {
    // Clears the last prize so that a new one is drawn.
    rewardId = NoWeapon;
    spin();
}

void FruitWindow::SetSelectItem(int index) {
    // Must come first, as `CellAfter` below counts from `curIndex`.
    curIndex = index;
    SelectOnly(items, index);
    SelectOnly(lights, index);
    // The corner lights are numbered from the corner after cell 0.
    const bool isCorner = index % CellsPerSide == 0;
    // Dividing the preceding cell's index by 4 gives the corner. In a ring of 16, cell 4 follows 3
    // and lights corner 0, while cell 0 follows 15 and lights corner 3.
    SelectOnly(light1s, isCorner ? CellAfter(static_cast<int>(items.size()) - 1) / CellsPerSide : -1);

    if (const auto* weapon = WeaponRow(WeaponAt(index)))
        uis.iconLoader->SetUrl(
            UIManager::Singleton().GetItemUrl(WinResConfig::FruitWindow.package, "jianying_" + weapon->m_icon));
}

void FruitWindow::OnSpinEnd() {
    PopIn(*uis.Btn);
    PopIn(*uis.adBtn);
    // Keeps the next draw from giving the same weapon again, as long as the pool holds another.
    invalidRewardId = rewardId;
    uis.showModelCtr->SetSelectedIndex(1);
    Log::Error("selectitem:{} data:{} rewardId:{}", curIndex, WeaponAt(curIndex), rewardId);

    const auto* weapon = WeaponRow(rewardId);
    if (!weapon) return;
    SceneObject* model = UIManager::ShowEft("UIWeapon/" + weapon->m_model, uis.iconGraph, true, false, ModelScale);
    if (auto* turntable = model ? model->GetInChildren<LoopRotateLocal>() : nullptr) turntable->speed = ModelTurnSpeed;
}
