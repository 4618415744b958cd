/*
 * Plays a level to its end and checks what the result window shows and where its buttons lead. A
 * test starts at a chosen level, ends the run by an event, by the game controller or by the
 * player's dead UI, and then lets time pass with playtest scripts, since the bar and the offer of
 * a weapon come with a delay. The level number picks the case: wins on levels 10 and 20 lead to
 * the wheel, and a win on level 12 does not.
 */
#include "data/player/GameData.h"
#include "engine/ui/Graph.h"
#include "engine/ui/ProgressBar.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/Player.h"
#include "gameplay/flow/BrakGameCtr.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct ResultScreen : ScreenTest {
    // The press and release after the first second are the touch that begins the run. The finger
    // is up again at the end, so a test's later taps start from a clean state.
    void BeginLevel(int level) {
        StartAtLevel(level);
        Play("wait 1\ndown 270 500\nup");
    }
    // Sends the event itself, so no enemy has to be beaten. The window opens within this call:
    // tests read its texts right after it, with no frame in between.
    static void Win() { EventDispatcher::Singleton().DispatchEvent(EventLevelID::BigLevelPass, 0); }
    ui::ProgressBar& Bar() { return At<ui::ProgressBar>("GameEndWindow/weaponProgress"); }
};

TEST_F(ResultScreen, AWinShowsTheRunsFiguresAndOneStepTowardTheNextWeapon) {
    BeginLevel(12);
    GameData& player = GameData::Singleton();
    player.SetValue(EventID::DataCurScore, 100);
    player.AddGold(30);
    player.AddCombo(7);
    player.SetValue(EventID::DataOneGameKillMonster, 21);
    Win();

    const std::pair<std::string, std::string> texts[] = {{"levelCmpTxt", "Level 12"},
                                                         {"goldTxt", "+30"},
                                                         {"comboTxt", "X7"},
                                                         {"killTxt", "+21"},
                                                         {"diamondBtn/title", "130"}};
    for (const auto& [name, text] : texts) EXPECT_EQ(TextOf("GameEndWindow/" + name), text);
    // The bar opens at the step reached before this win, 1 of 4, and gets to 2 only while it
    // fills. Both readings are needed to tell a bar that moves from one that starts at its end.
    EXPECT_EQ(Bar().Max(), 4);
    EXPECT_EQ(Bar().Value(), 1);
    Play("wait 5");
    EXPECT_EQ(Bar().Value(), 2);
    EXPECT_GT(ShareThatBlocksTouches(), 0.85f);

    Play("tap GameEndWindow/nextBtn");
    EXPECT_FALSE(IsShown("FruitWindow"));
}

TEST_F(ResultScreen, WithEveryWeaponOwnedThereIsNoBarAndEveryFifthLevelLeadsToTheWheel) {
    BeginLevel(20);
    Win();
    // Nothing here unlocks a weapon by hand: a start at level 20 is enough for the window to find
    // none left to offer.
    EXPECT_FALSE(Bar().IsOnScreen());
    EXPECT_TRUE(Sees("GameEndWindow/comingSoonImage"));
    Play("wait 5\ntap GameEndWindow/nextBtn");
    EXPECT_TRUE(IsShown("FruitWindow"));
}

TEST_F(ResultScreen, ABarThatFillsOnAFifthLevelLeadsToOneWheelAfterTheOffer) {
    BeginLevel(10);
    int wheels = 0;
    // IsShown cannot tell one opening from two, so the openings are counted. The listener has to
    // be there before the win, and the cast throws if the event carries anything but a
    // std::string.
    EventDispatcher::Singleton().AddListener(
        EventID::WindowOpen,
        {this, [&wheels](int, const std::any& name) { wheels += std::any_cast<std::string>(name) == "FruitWindow"; }});
    Win();
    Play("wait 3.5");
    ASSERT_TRUE(IsShown("WeaponUnlockWindow"));
    // The offer holds the wheel back. Both are due after level 10, and the wheel may only come
    // once the offer is left.
    EXPECT_FALSE(IsShown("FruitWindow"));
    Play("tap WeaponUnlockWindow/nextBtn");
    EXPECT_TRUE(IsShown("FruitWindow"));
    EXPECT_EQ(wheels, 1);
}

TEST_F(ResultScreen, ABarOfNoLengthCountsAsOneLevelAndLeavesAWayOn) {
    UseOldUnlockFlow();
    BeginLevel(2);
    // Set after the level has begun and before the win, so the bar has to take the interval as the
    // window opens. A length of 0 must come out as 1.
    GameData::Singleton().weaponUnlockInterval = 0;
    GameData::Singleton().SetUnlockWeaponLevel(2, 2);
    Win();
    EXPECT_EQ(Bar().Max(), 1);
    Play("wait 4\ntap GameEndWindow/nextBtn");
    EXPECT_EQ(StateOf("page"), 0);
}

TEST_F(ResultScreen, AnOfferWithoutAWeaponShowsNoModelAndStillLeadsOn) {
    BeginLevel(3);
    Win();
    // The order makes the case: the win sets the bar going toward an offer while a weapon is still
    // left, and by the time the offer opens none is.
    GameData::Singleton().UnlockAllWeapon();
    Play("wait 5");
    EXPECT_FALSE(At<ui::Graph>("WeaponUnlockWindow/effectGraph").Hosted());
    Play("tap WeaponUnlockWindow/nextBtn");
    EXPECT_EQ(StateOf("page"), 0);
    EXPECT_EQ(StateOf("weapon"), 1);
}

TEST_F(ResultScreen, ClosedWhileItsBarFillsItLeavesNothingBehind) {
    BeginLevel(3);
    Win();
    Play("wait 0.5");
    // Both references are taken while the window is open, because its graphs cannot be asked once
    // it is closed. The two objects end differently: the weapon's model lives on but is inactive,
    // while the confetti is destroyed, which empties its reference.
    const Ref<SceneObject> weapon = At<ui::Graph>("GameEndWindow/modelGraph").Hosted();
    const Ref<SceneObject> confetti = At<ui::Graph>("GameEndWindow/effectGraph").Hosted();
    UIManager::Singleton().CloseWindow("GameEndWindow");
    // Longer than the bar and the offer take in the other tests, so a timer that outlived the
    // window would show here.
    Play("wait 5");
    EXPECT_FALSE(IsShown("WeaponUnlockWindow"));
    EXPECT_FALSE(weapon->IsActive());
    EXPECT_FALSE(confetti);
}

TEST_F(ResultScreen, ALostGoldLevelShowsItsOwnNumberAndLeadsOnToTheNext) {
    BeginLevel(5);
    BrakGameCtr::Singleton().GameOver();
    Play("wait 1.5");
    EXPECT_EQ(TextOf("GameEndWindow/levelFailTxt"), "Level 5");
    EXPECT_TRUE(Sees("GameEndWindow/goldNextBtn") && !Sees("GameEndWindow/restartBtn")) << "the gold level's page";
    Play("tap GameEndWindow/goldNextBtn");
    EXPECT_EQ(StateOf("level"), 6);
}

TEST_F(ResultScreen, ContinueIsOfferedOnlyIfAVideoWasReadyAtTheOpening) {
    BeginLevel(11);
    // The video is missing when the window opens and ready only afterwards. The button must stay
    // hidden, so the window may not ask again while it is open.
    Play("ads unready");
    Player::Singleton()->HandleDeadUI();
    Play("ads reward\nwait 2");
    EXPECT_EQ(TextOf("GameEndWindow/levelFailTxt"), "Level 11");
    EXPECT_FALSE(Sees("GameEndWindow/continueBtn"));
    Play("tap GameEndWindow/restartBtn");
    EXPECT_FALSE(IsShown("FruitWindow")) << "level 10 was passed before this run";
    EXPECT_EQ(StateOf("level"), 11);
}

}  // namespace
