/*
 * Plays the level whose win offers a new weapon and follows the offer to its end in two flows. In
 * the new flow the weapon is granted and the wheel then equips it; in the old one a watched video
 * equips it, and a refusal leaves it to the shop. The shared helper brings a test to the open
 * offer, so UseOldUnlockFlow is called before it.
 */
#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "support/ScreenTest.h"
#include "support/Tables.h"

namespace {

// Weapon ids start at 1, so the table row is at Plough - 1 and the shop's item at index 1.
constexpr int Plough = 2;
constexpr int PloughLevel = 3;

struct WeaponOffer : ScreenTest {
    void WinThePloughsLevel() {
        StartAtLevel(PloughLevel);
        ASSERT_TRUE(BotUntil([&] { return StateOf("wins") == 1; }, 600));
        EXPECT_FALSE(Sees("GameEndWindow/nextBtn"));
        // The offer takes the place of the level's end page, and counts as ready only once touches
        // are let in again.
        ASSERT_TRUE(WaitUntil([&] { return IsShown("WeaponUnlockWindow") && State()["touchable"].Bool(); }, 6));
        EXPECT_FALSE(IsShown("GameEndWindow"));
        EXPECT_GT(ShareThatBlocksTouches(), 0.85f);
    }
};

TEST_F(WeaponOffer, InTheNewFlowItIsGrantedAndTheWheelEquipsIt) {
    WinThePloughsLevel();
    EXPECT_FALSE(Sees("WeaponUnlockWindow/adBtn"));
    EditRow(GameDataManager::Instance().t_weaponContainer.list[Plough - 1]).m_weight = 0;  // So luck cannot give it.
    Play("tap WeaponUnlockWindow/nextBtn\nwait 3");
    EXPECT_TRUE(GameData::Singleton().IsUnlockWeapon(Plough));
    ASSERT_TRUE(IsShown("FruitWindow"));
    ASSERT_TRUE(BotUntil([&] { return !IsShown("FruitWindow"); }, 30));
    EXPECT_EQ(StateOf("weapon"), Plough);
    EXPECT_EQ(TimesLogged(fmt::format("data:{0} rewardId:{0}", Plough)), 1) << "the highlight stopped on it";
    EXPECT_EQ(StateOf("level"), PloughLevel + 1);
}

/// Closing the offer steps a saved value from outside the player data, after the level's end was saved.
TEST_F(WeaponOffer, ItsStepOutlivesAProgramKilledOnceItHasClosed) {
    StartAtLevel(PloughLevel);
    const engine::Json left = PlayEarlierRunAndKill("bot 1");
    ASSERT_EQ(left["level"].Int(), PloughLevel + 1);
    // The new run starts from what the killed one had saved.
    Play("wait 0.1");
    EXPECT_EQ(GameData::Singleton().DataCurWeaponUnlockIndex, 1);
    EXPECT_TRUE(GameData::Singleton().IsUnlockWeapon(Plough));
}

TEST_F(WeaponOffer, InTheOldFlowAWatchedVideoEquipsIt) {
    UseOldUnlockFlow();
    WinThePloughsLevel();
    // A skipped video must leave the weapon locked and the offer open for a second try.
    Play("ads skip\ntap WeaponUnlockWindow/adBtn\nwait 1");
    EXPECT_FALSE(GameData::Singleton().IsUnlockWeapon(Plough));

    Play("ads reward\ntap WeaponUnlockWindow/adBtn\nwait 1");
    EXPECT_EQ(StateOf("weapon"), Plough);
    EXPECT_EQ(StateOf("page"), 0);
    EXPECT_FALSE(IsShown("FruitWindow"));
    Play("bot 1");
}

TEST_F(WeaponOffer, InTheOldFlowARefusalPutsItOffAndTheShopHasItForAVideo) {
    UseOldUnlockFlow();
    WinThePloughsLevel();
    const GameData& player = GameData::Singleton();
    // Read before the refusal, so the shop's text is checked against the state the offer was made
    // in.
    const int later = player.GetUnlockWeaponMaxLevel() + player.weaponUnlockInterval;
    Play("tap WeaponUnlockWindow/noThanksBtn\nwait 3");
    EXPECT_EQ(StateOf("weapon"), 1);

    Play("tap MainWindow/main/shopBtn\ntap SkinWindow/itemList/2");
    EXPECT_FALSE(Sees("SkinWindow/adBtn")) << "the saw's level is still ahead";
    Play("tap SkinWindow/itemList/1");
    EXPECT_EQ(TextOf("SkinWindow/unlockTxt"), fmt::format("Unlock at level {}", later));
    Play("tap SkinWindow/adBtn\nwait 0.5");
    EXPECT_EQ(StateOf("weapon"), Plough);
}

}  // namespace
