/*
 * Buys, previews and equips skins, motions and weapons in the shop, and checks that the choice
 * reaches the player, the save and the next level. Most tests write a save or pick a level first,
 * open the shop by script, and then read the whole list at once as a short string of row states.
 * The previews are checked on the turntable's model, and what is worn on the player.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "gameplay/actors/Player.h"
#include "screens/shop/ModelCtr.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

constexpr int NinjaPrice = 300;
constexpr const char* OpenShop = "wait 1\ntap MainWindow/main/shopBtn\n";

struct Shop : ScreenTest {
    /// For each row: missing, locked, owned or in use.
    std::string Rows(int count) {
        std::string rows;
        // The row's state page, 0 to 3, picks the letter, so page 1 gives L and page 3 gives U. A
        // list with only its first row in use reads "ULLLLL".
        for (int i = 0; i < count; ++i) rows += "?LOU"[PageOf(fmt::format("SkinWindow/itemList/{}", i), "state")];
        return rows;
    }

    static SceneObject& Turntable() { return *ModelCtr::Singleton()->Object().Find("turntable"); }
    static bool IsPlaying(SceneObject& object, std::string_view clip) {
        return object.GetInChildren<Animation>()->IsPlaying(clip);
    }
};

TEST_F(Shop, OneCoinShortBuysNothing) {
    WriteSave({{EventID::DataCurScore, NinjaPrice - 1}});
    Play(OpenShop);
    Play("tap SkinWindow/skinBtn\ntap SkinWindow/itemList/1\ntap SkinWindow/unlockBtn");
    EXPECT_EQ(TextOf("SkinWindow/unlockBtn/title"), std::to_string(NinjaPrice));
    EXPECT_NE(At("SkinWindow/unlockBtn/title").Tint(), Color());
    EXPECT_FALSE(Sees("SkinWindow/adBtn"));
    EXPECT_EQ(Rows(6), "ULLLLL");
    EXPECT_EQ(StateOf("gold"), NinjaPrice - 1);
    EXPECT_EQ(StateOf("skin"), 1);
}

TEST_F(Shop, ASkinBoughtWithTheLastCoinAndAMotionForAVideoAreWornInTheNextLevel) {
    WriteSave({{EventID::DataCurScore, NinjaPrice}});
    Play(OpenShop);
    Play("tap SkinWindow/skinBtn\ntap SkinWindow/itemList/1\ntap SkinWindow/unlockBtn");
    // Buying also puts the skin on: the second row becomes U and the first falls back to O. Rows
    // count from 0 and ids from 1, so row 1 is player 2 below.
    EXPECT_EQ(Rows(6), "OULLLL");
    EXPECT_EQ(TextOf("SkinWindow/goldBtn/title"), "0");
    EXPECT_FALSE(Sees("SkinWindow/unlockBtn"));

    // The skipped video must leave the motion locked, although the turntable already dances it: a
    // preview does not need the item to be owned.
    Play("tap SkinWindow/motionBtn\ntap SkinWindow/itemList/3\nads skip\ntap SkinWindow/adBtn\nwait 0.5");
    EXPECT_TRUE(IsPlaying(Turntable(), "disco"));
    EXPECT_EQ(Rows(4), "ULLL");
    Play("ads reward\ntap SkinWindow/adBtn\nwait 0.5");
    EXPECT_EQ(Rows(4), "OLLU");

    Play("tap SkinWindow/closeBtn");
    EXPECT_EQ(Player::Singleton()->playerId, 2);
    ASSERT_TRUE(BotUntil([&] { return StateOf("wins") == 1; }, 300));
    EXPECT_TRUE(WaitUntil([] { return IsPlaying(Player::Singleton()->Object(), "disco"); }, 2));
}

TEST_F(Shop, PurchasesOutliveTheProgram) {
    WriteSave({{EventID::DataCurScore, NinjaPrice + 5}});
    PlayEarlierRun(OpenShop + std::string(R"(tap SkinWindow/skinBtn
        tap SkinWindow/itemList/1
        tap SkinWindow/unlockBtn
        tap SkinWindow/motionBtn
        tap SkinWindow/itemList/2
        tap SkinWindow/adBtn
        wait 0.5)"));
    Play(OpenShop);
    EXPECT_EQ(Player::Singleton()->playerId, 2);
    EXPECT_EQ(StateOf("gold"), 5);
    Play("tap SkinWindow/motionBtn");
    EXPECT_EQ(Rows(4), "OLUL");

    // Row 2 of the list is the motion with id 3. Its clip name comes from the table, so the test
    // does not depend on what the clip is called.
    const std::string dance = GameDataManager::Instance().t_motionContainer.GetBean(3)->m_animName;
    Play("tap SkinWindow/closeBtn");
    ASSERT_TRUE(BotUntil([&] { return StateOf("wins") == 1; }, 300));
    EXPECT_TRUE(WaitUntil([&] { return IsPlaying(Player::Singleton()->Object(), dance); }, 2));
}

TEST_F(Shop, InTheNewFlowTheWeaponTabOnlyPreviews) {
    StartAtLevel(7);
    Play(OpenShop);
    Play("tap SkinWindow/itemList/2");
    EXPECT_TRUE(IsPlaying(Turntable(), "idle_saw"));
    // Three weapons are owned, but no row is marked as in use, and the tap on row 2 changes only
    // the preview. The weapon is therefore still 1 after the shop is closed.
    EXPECT_EQ(Rows(6), "OOOLLL");
    Play("tap SkinWindow/itemList/4");
    EXPECT_EQ(TextOf("SkinWindow/unlockTxt"), "Unlock at level 14");
    EXPECT_FALSE(Sees("SkinWindow/adBtn") || Sees("SkinWindow/unlockBtn"));
    Play("tap SkinWindow/closeBtn");
    EXPECT_EQ(StateOf("weapon"), 1);
}

TEST_F(Shop, InTheOldFlowTheWeaponTabEquipsAndEveryVisitBeginsThere) {
    UseOldUnlockFlow();
    StartAtLevel(7);
    Play(OpenShop);
    EXPECT_EQ(Rows(6), "ULLLLL");
    // The visit ends on the skin tab on purpose. The rows read after reopening are those of the
    // weapons, without a tap on their tab, so the shop does not remember the last one.
    Play("tap SkinWindow/itemList/2\ntap SkinWindow/adBtn\nwait 0.5\ntap SkinWindow/skinBtn\ntap SkinWindow/closeBtn");
    EXPECT_EQ(StateOf("weapon"), 3);
    Play(OpenShop);
    EXPECT_EQ(Rows(6), "OLULLL");
    Play("tap SkinWindow/itemList/0");
    EXPECT_EQ(StateOf("weapon"), 1);
}

TEST_F(Shop, AnItemWithoutATableRowCannotBeBought) {
    WriteSave({{EventID::DataCurScore, NinjaPrice}});
    Play(OpenShop);
    // The id is set while the shop is open, so the motion tab has to cope with a current motion
    // that has no row. Neither way of paying may then unlock it or take gold.
    GameData::Singleton().SetValue(EventID::DataCurMotionId, 99);
    Play("tap SkinWindow/motionBtn\ntap SkinWindow/unlockBtn\ntap SkinWindow/adBtn\nwait 0.5");
    EXPECT_FALSE(GameData::Singleton().IsUnlockMotion(99));
    EXPECT_EQ(StateOf("gold"), NinjaPrice);
}

TEST_F(Shop, ADragTurnsThePreviewAlsoAfterAWinAndLeavingMidDanceLeavesNothingBehind) {
    Play("bot 1");
    Play(OpenShop);
    const Vec3 facing = Turntable().Facing();
    // A finger that only rests on the preview must not turn it; the drag of 100 to the right that
    // follows must turn it by more than 20 degrees.
    Play("down 200 300\nwait 0.3");
    EXPECT_THAT(Turntable().Facing(), IsNear(facing, 1e-4f));
    Play("move 300 300 0.1\nup");
    EXPECT_LT(DeltaAngle(Bearing(facing), Bearing(Turntable().Facing())), -20);
    EXPECT_EQ(StateOf("page"), 3);

    const std::string visit =
        "tap SkinWindow/skinBtn\ntap SkinWindow/itemList/5\ntap SkinWindow/motionBtn\n"
        "tap SkinWindow/closeBtn\nwait 2";
    Play(visit);
    // Counted after a first visit, so that things created once and kept do not matter. A second,
    // equal visit must add no objects and no tweens.
    const int objects = StateOf("objects");
    const int tweens = StateOf("tweens");
    Play(OpenShop + visit);
    EXPECT_EQ(StateOf("objects"), objects);
    EXPECT_EQ(StateOf("tweens"), tweens);
    EXPECT_EQ(Camera::Front(), Camera::Main());
    Play("bot 1");
}

}  // namespace
