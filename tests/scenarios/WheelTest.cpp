/*
 * Drives the wheel screen through its real window and checks that highlight, lights, model, log
 * and equipped weapon agree on the result. A spin runs at full speed, counts down to a cell that
 * shows the result and then slows step by step; the buttons appear after that. The helpers read
 * the ring from the open window, so tests open it first, from the home page or with a forced
 * result. The last test needs no screen and checks the weighted draw by itself.
 */
#include <fmt/core.h>

#include <cmath>
#include <numeric>
#include <set>

#include "data/tables/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/WindowMessages.h"
#include "screens/wheel/FruitWindow.h"
#include "support/GameTest.h"
#include "support/Tables.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int CellCount = 16;

class WheelTest : public GameTest {
protected:
    /// Level 11 has four weapons on offer, and the wheel's button on the home page.
    void OpenFromHome(int level = 11) {
        StartAtLevel(level);
        Play("wait 4\ntap MainWindow/main/fruitAdBtn\nwait 0.1");
        ASSERT_TRUE(IsShown("FruitWindow"));
    }

    /// As the new-weapon offer does.
    static void OpenForcedTo(int weapon) {
        UIManager::Singleton().OpenWindow<FruitWindow>(UILayer::HUD);
        UIManager::Singleton().SendWindowMessage("FruitWindow", FruitMessage::Force, weapon);
    }

    // Binds the parts anew at each call, so a reopened window is read and not the closed one. The
    // window must be open.
    static UIExport_FruitWindowByName Wheel() {
        return UIExport_FruitWindowByName(UIManager::Singleton().GetWindow("FruitWindow")->ContentPane());
    }

    /// The children of a ring that are lit.
    static std::vector<int> Lit(const ui::Panel& ring) {
        std::vector<int> lit;
        for (int i = 0; i < ring.ChildCount(); ++i)
            if (dynamic_cast<ui::Panel&>(ring.ChildAt(i)).GetController("select")->SelectedIndex() == 1)
                lit.push_back(i);
        return lit;
    }

    static int LitCell() { return Lit(*Wheel().fruitGroup.root).at(0); }

    static std::string IconOf(int cell) {
        return Wheel().fruitGroup.root->Find<ui::Loader>("item" + std::to_string(cell) + "/iconLoader")->Url();
    }

    static std::string WeaponIcon(int weapon) { return "Skin/weapon_" + std::to_string(weapon); }

    /// How many cells the highlight moves in each frame of a spin, after its first step.
    static std::vector<int> MovesPerFrame() {
        // Runs until the model page shows, or for 10 s at most, so that a wheel that does not stop
        // cannot hang the test.
        std::vector<int> moves;
        for (int cell = LitCell(); Wheel().showModelCtr->SelectedIndex() == 0 && moves.size() < 10 * FramesPerSecond;
             cell = LitCell()) {
            RunFrames(1);
            // Adding CellCount keeps a move past the ring's end positive: from cell 15 to 1 is (1
            // - 15 + 16) % 16 = 2.
            moves.push_back((LitCell() - cell + CellCount) % CellCount);
        }
        return moves;
    }

    /// The icon under the highlight, once the spin is over and the buttons have popped in.
    std::string WaitForResult() {
        EXPECT_TRUE(WaitUntil([] { return Wheel().Btn->IsOnScreen(); }, 6));
        Play("wait 0.6");
        return IconOf(LitCell());
    }
};

TEST_F(WheelTest, StopsOnTheWeaponItAwardsAndNeverRepeatsOnAVideoSpin) {
    OpenFromHome();
    // Four weapons repeat around the 16 cells: cell 5 shows weapon 5 % 4 + 1 = 2.
    for (int cell = 0; cell < CellCount; ++cell) EXPECT_EQ(IconOf(cell), WeaponIcon(cell % 4 + 1));
    EXPECT_ANY_THROW(Play("tap FruitWindow/Btn")) << "it cannot be left while it spins";

    std::string result = WaitForResult();
    for (int spin = 0; spin < 12; ++spin) {
        Play("tap FruitWindow/adBtn\nwait 0.1");
        ASSERT_FALSE(Wheel().Btn->IsOnScreen());
        const std::string previous = std::exchange(result, WaitForResult());
        EXPECT_NE(result, previous);
        // The last character of an icon such as Skin/weapon_3 is the weapon's number, so the
        // logged data and reward must both be 3.
        EXPECT_THAT(log, testing::Contains(testing::HasSubstr(fmt::format("data:{0} rewardId:{0}", result.back()))));
    }

    Play("ads skip\ntap FruitWindow/adBtn\nwait 0.5");
    EXPECT_EQ(WaitForResult(), result);
    // The Ref turns empty once its object is destroyed, which shows below that closing the wheel
    // frees the model.
    const Ref<SceneObject> model = Wheel().iconGraph->Hosted();
    EXPECT_TRUE(model);

    Play("tap FruitWindow/Btn\nwait 0.1");
    EXPECT_FALSE(IsShown("FruitWindow"));
    EXPECT_FALSE(model);
    EXPECT_EQ(WeaponIcon(State()["weapon"].Int()), result);
}

TEST_F(WheelTest, HonoursAForcedResultOnOrOffTheRing) {
    StartAtLevel(14);
    Play("wait 4");
    for (const int weapon : {5, 1, 3, 6}) {
        OpenForcedTo(weapon);
        const std::vector<int> moves = MovesPerFrame();
        // The last step of the count-down and the first slow one come together; five slow ones follow.
        const auto slowing = std::ranges::find(moves, 2);
        ASSERT_NE(slowing, moves.end());
        EXPECT_EQ(std::accumulate(slowing, moves.end(), 0), 2 + 5);
        // One step at once and one every 0.05 s of the full-speed time, 1.2 to 1.8 s. Then the count-down runs on to
        // a cell that shows the result, at most a lap; with no such cell it ends at its first step.
        const bool isOnRing = weapon != 6;
        // One is the step made before counting began; the other, the start value of the sum, is
        // the last count-down step, which shares its frame with the first slow one.
        const int fullSpeedSteps = 1 + std::accumulate(moves.begin(), slowing, 1);
        EXPECT_GE(fullSpeedSteps, 1 + 24) << weapon;
        EXPECT_LE(fullSpeedSteps, 1 + 36 + (isOnRing ? CellCount : 0)) << weapon;

        // Weapon 6 has no cell, so the highlight rests on another icon while the model, the log
        // and the equipped weapon still follow the forced result.
        EXPECT_EQ(WaitForResult() == WeaponIcon(weapon), isOnRing);
        const std::string& model = GameDataManager::Instance().t_weaponContainer.GetBean(weapon)->m_model;
        ASSERT_TRUE(Wheel().iconGraph->Hosted());
        EXPECT_EQ(Wheel().iconGraph->Hosted()->name, model) << "the model shows the result";
        EXPECT_EQ(TimesLogged(fmt::format("rewardId:{}", weapon)), 1);
        Play("tap FruitWindow/Btn");
        EXPECT_EQ(State()["weapon"].Int(), weapon);
        log.clear();
    }
}

TEST_F(WheelTest, TheLightsFollowTheHighlightWhichSlowsDownOverSixSteps) {
    OpenFromHome();
    // The corner cells 0, 4, 8 and 12 light a second lamp, numbered from 16 on, after the 16 lamps
    // of the cells.
    const std::map<int, int> cornerLights{{0, 19}, {4, 16}, {8, 17}, {12, 18}};
    std::vector<int> framesOnCell{0};
    // The increment runs after continue too, so each entry counts the frames the highlight stayed
    // on one cell.
    for (int cell = LitCell(); Wheel().showModelCtr->SelectedIndex() == 0; ++framesOnCell.back()) {
        ASSERT_LT(framesOnCell.back(), FramesPerSecond);
        RunFrames(1);
        if (LitCell() == cell) continue;
        cell = LitCell();
        framesOnCell.push_back(0);

        std::vector<int> lights{cell};
        if (cornerLights.contains(cell)) lights.push_back(cornerLights.at(cell));
        EXPECT_EQ(Lit(*Wheel().lightGroup.root), lights);
        // Cutting the 5 characters of Skin/ turns Skin/weapon_3 into Fruit/jianying_weapon_3.
        EXPECT_EQ(Wheel().iconLoader->Url(), "Fruit/jianying_" + IconOf(cell).substr(5));
    }
    // The last entry is the cell it came to rest on, whose time is no step, so the six entries
    // before it are taken.
    const std::vector<int> lastSteps(framesOnCell.end() - 7, framesOnCell.end() - 1);
    const auto about = [](int frames) { return testing::AllOf(testing::Ge(frames - 1), testing::Le(frames + 1)); };
    EXPECT_THAT(lastSteps, ElementsAre(about(3), about(12), about(18), about(24), about(30), about(39)));
}

TEST_F(WheelTest, ClosedInMidSpinItEquipsTheResultAndLeavesNothingBehind) {
    StartAtLevel(11);
    Play("wait 6");
    // At 0.5 s the highlight still runs at full speed. At 3.2 s it is slowing down: full speed and
    // count-down take at most about 2.6 s, and the slow steps about 2 s more.
    for (const auto& [weapon, seconds] : {std::pair{2, 0.5}, {3, 3.2}}) {
        const int tweens = Tweens::Count();
        OpenForcedTo(weapon);
        RunSeconds(seconds);
        ASSERT_FALSE(Wheel().Btn->IsOnScreen());
        UIManager::Singleton().CloseWindow<FruitWindow>();
        RunFrames(2);
        EXPECT_EQ(State()["weapon"].Int(), weapon);
        EXPECT_EQ(Tweens::Count(), tweens);
        Play("wait 5");
    }
    EXPECT_EQ(TimesLogged("selectitem:"), 0);
}

TEST_F(WheelTest, LeftWhileItsPrizePopsInItLeavesNothingBehind) {
    OpenFromHome();
    // The first visit starts the cool-down, so its tween is already in the count that the second
    // visit must come back to.
    Play("wait 10\ntap FruitWindow/Btn\nwait 2");
    const int tweens = Tweens::Count();  // With the cool-down that a video starts.
    Play("tap MainWindow/main/fruitAdBtn\nwait 0.1");
    ASSERT_TRUE(WaitUntil([] { return Wheel().Btn->IsOnScreen(); }, 6));
    const Ref<SceneObject> model = Wheel().iconGraph->Hosted();
    Play("tap FruitWindow/Btn\nwait 0.05");
    EXPECT_FALSE(IsShown("FruitWindow"));
    EXPECT_FALSE(model);
    EXPECT_EQ(Tweens::Count(), tweens);
}

TEST_F(WheelTest, WithNoWeaponOnOfferItCanBeClosedAndKeepsTheEquippedOne) {
    StartAtLevel(11);
    Play("wait 4");
    for (const auto& weapon : GameDataManager::Instance().t_weaponContainer.list) EditRow(weapon).m_unlockLevel = 99;
    Play("tap MainWindow/main/fruitAdBtn\nwait 1");
    EXPECT_FALSE(Wheel().adBtn->IsOnScreen());
    Play("tap FruitWindow/Btn");
    EXPECT_FALSE(IsShown("FruitWindow"));
    EXPECT_EQ(State()["weapon"].Int(), 1);
}

TEST(WheelDraw, GoesByWeightWithBothBoundsIncluded) {
    struct Case {
        std::vector<int> weights;
        int leftOut;
        std::set<int> possible;
    };
    // Weight 0 can win in the second case: a draw from 0 to 2 may be 0, which the first row's
    // running total of 0 covers. In the first case the row before already covers the total of 10.
    // A left-out weapon is drawn only when it is the sole one, and an empty pool gives NoWeapon.
    for (const auto& [weights, leftOut, possible] : std::vector<Case>{{{10, 0, 30}, -1, {1, 3}},
                                                                      {{0, 1, 1}, -1, {1, 2, 3}},
                                                                      {{5, 5, 5}, 2, {1, 3}},
                                                                      {{5}, 1, {1}},
                                                                      {{-4, -4}, -1, {1}},
                                                                      {{}, -1, {FruitWindow::NoWeapon}}}) {
        std::vector<t_weaponBean> rows(weights.size());
        FruitWindow::Weapons pool;
        for (t_weaponBean& row : rows) {
            row.m_weight = weights[pool.size()];
            row.m_t_id = static_cast<int>(pool.size()) + 1;
            pool.push_back(&row);
        }
        std::set<int> drawn;
        // The rarest expected row has about one chance in four, so 300 draws practically always
        // meet each one.
        for (int i = 0; i < 300; ++i) drawn.insert(FruitWindow::Draw(pool, leftOut));
        EXPECT_EQ(drawn, possible);
    }
}

}  // namespace
