/*
 * Fills a list with one row for each entry of a table of titles and functions. The OK button goes
 * through the rows from the top, runs the function whose title matches with the number typed in,
 * and hides the panel.
 */
#include "screens/main/DebugComp.h"

#include <array>

#include "data/player/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/tuning/DebugTool.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "screens/bindings/UIExport_DebugItemByName.h"

using namespace engine;

namespace {

void SetLevel(int level) { BrakGameCtr::Singleton().curLevelId = level; }

void AddGold(int amount) { GameData::Singleton().AddGold(amount); }

void AddGreenCoins(int amount) {
    GameData& player = GameData::Singleton();
    player.SetGreenCoin(player.GreenCoin() + std::min(amount, GameData::MaxGreenCoin));
}

void UnlockWeapons(int isAll) {
    // Text that is no number arrives as 0 and, like other values than 1, unlocks nothing.
    if (isAll == 1) GameData::Singleton().UnlockAllWeapon();
}

void ForceSlotResult(int tier) { DebugTool::Singleton()->testRewardId = tier; }

void SetSlotCoinPool(int amount) {
    GameData::Singleton().freeSpinCoinPool = amount;
    Log::Error("sdzhi:{}", amount);
}

struct Cheat {
    std::string_view title;
    void (*apply)(int);
};

// The title is both the label of the row and the key by which `HandleItem` finds the function.
// Titles must therefore differ: with a duplicate, either row would run both functions. A new entry
// here needs no other change to appear in the panel.
constexpr auto Cheats = std::to_array<Cheat>({
    {"关卡", SetLevel},
    {"加金币", AddGold},
    {"加绿币", AddGreenCoins},
    {"武器解锁", UnlockWeapons},
    {"slot中奖:0,1,2,3,4", ForceSlotResult},
    {"slot奖池数量", SetSlotCoinPool},
});

}  // namespace

void DebugComp::Init(const UIExport_DevCompByName& binding) {
    uis = binding;
    uis.okBtn->SetOnClick({this, &DebugComp::OnOkBtn});
    InitList();
}

void DebugComp::Show(bool isShow) {
    uis.root->SetVisible(isShow);
    if (isShow) InitList();
}

void DebugComp::InitList() {
    // Without this each showing would add the whole table to the list again.
    uis.itemList->ReturnItemsToPool();
    for (const Cheat& cheat : Cheats) {
        const UIExport_DebugItemByName row(&uis.itemList->AddItem());
        row.titleTxt->SetText(cheat.title);
        // A row from the pool may still hold what was typed into it before.
        row.valueInTxt->SetText("");
    }
}

void DebugComp::OnOkBtn() {
    for (int i = 0; i < uis.itemList->ItemCount(); ++i) HandleItem(UIExport_DebugItemByName(uis.itemList->Row(i)));
    Hide();
}

void DebugComp::HandleItem(const UIExport_DebugItemByName& row) {
    const std::string& input = row.valueInTxt->Text();
    // Empty means that the value is left alone. Without this check the fallback of 0 below would,
    // for example, set the level to 0.
    if (input.empty()) return;
    for (const Cheat& cheat : Cheats)
        if (cheat.title == row.titleTxt->Text()) cheat.apply(ParseNumber<int>(input).value_or(0));
}
