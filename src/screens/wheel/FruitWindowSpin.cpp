/*
 * Draws the prize first and then steers the highlight to it. The highlight runs at full speed for
 * a random time, goes on until the prize is exactly `SlowDonwCount` steps away, and covers those
 * steps ever more slowly. `isStop` carries the signal from the timer to the running loop.
 */
#include <algorithm>
#include <optional>

#include "data/tables/GameDataManager.h"
#include "engine/core/Random.h"
#include "framework/core/TweenExt.h"
#include "framework/core/WeightedDraw.h"
#include "screens/wheel/FruitWindow.h"

using namespace engine;

namespace {

// Seconds
constexpr float Interval = 0.05f;  ///< Of a step at full speed.
constexpr float ShortestSpin = 1.2f;
constexpr float SpinDuration = 1.8f;

constexpr int SlowDonwCount = 6;                        ///< The slow steps at the end of a spin.
constexpr float SlowDown = 1.0f / (SlowDonwCount + 3);  ///< How much longer each takes than the one before.

}  // namespace

int FruitWindow::Draw(Weapons pool, int invalidId) {
    if (pool.empty()) return NoWeapon;
    // Kept for a pool in which every weapon has the excluded id. `pool` is a copy, so erasing
    // leaves the window's own pool whole.
    const int first = pool.front()->m_t_id;
    std::erase_if(pool, [=](const auto* weapon) { return weapon->m_t_id == invalidId; });
    return pool.empty() ? first : pool[WeightedDraw(pool, &t_weaponBean::m_weight)]->m_t_id;
}

void FruitWindow::CaculateRewardId() {
    if (rewardId <= 0) rewardId = Draw(weaponPool, invalidRewardId);
}

void FruitWindow::spin() {
    for (ui::Button* button : {uis.Btn, uis.adBtn}) {
        button->SetVisible(false);
        button->SetTouchable(false);
    }
    uis.showModelCtr->SetSelectedIndex(0);
    uis.spinBtn->SetTouchable(false);
    uis.spinBtn->SetVisible(!weaponPool.empty());
    if (weaponPool.empty()) return;

    // Ends what an earlier spin left running, so that two loops do not move the highlight
    // together.
    CancelTweens();
    // `OnHide` also calls `stop`, so the flag may still be set from the last showing.
    isStop = false;
    SetSelectItem(curIndex);
    CaculateRewardId();
    const float fullSpeedTime = Random().Float(ShortestSpin, SpinDuration);
    spinTimer = Tweens::DelayedCall(fullSpeedTime, {this, &FruitWindow::stop}).BindTo(this).Id();

    const auto step = [this, stepsLeft = std::optional<int>()]() mutable {
        MoveNextSelectItem();
        if (!isStop) return true;
        // Empty until the first step after `stop`; the distance is measured once, from the cell
        // just reached, and then counted down.
        stepsLeft = stepsLeft ? *stepsLeft - 1 : GetRemainCount();
        if (stepsLeft > 0) return true;
        slowDownToId();
        return false;
    };
    TweenExt::LoopCall(this, Interval, {this, step});
}

void FruitWindow::stop() {
    isStop = true;
    Tweens::Clear(spinTimer);
}

/// The full-speed steps after which the slow ones end on the result; 0 when no cell shows it.
int FruitWindow::GetRemainCount() const {
    // From cell 3 to a prize in cell 13, this gives 4: four fast steps reach cell 7 and six slow
    // ones cell 13. If several cells show the prize, the first that leaves room for the slow steps
    // wins.
    for (int steps = 1; steps <= std::ssize(items); ++steps)
        if (WeaponAt(CellAfter(steps + SlowDonwCount)) == rewardId) return steps;
    return 0;
}

void FruitWindow::slowDownToId() {
    // This is the first slow step, so the loop has five left.
    MoveNextSelectItem();
    const auto tick = [this, stepsLeft = SlowDonwCount - 1, stepTime = Interval + SlowDown, elapsed = 0.0f]() mutable {
        elapsed += Interval;
        // Time advances in ticks of 0.05, so a step takes the next full tick: 0.161 seconds become
        // 0.2, and 0.272 become 0.3.
        if (elapsed < stepTime) return true;
        elapsed = 0;
        stepTime += SlowDown;
        MoveNextSelectItem();
        if (--stepsLeft == 0) OnSpinEnd();
        return stepsLeft > 0;
    };
    TweenExt::LoopCall(this, Interval, {this, tick}, false);
}
