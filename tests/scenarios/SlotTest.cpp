/*
 * Drives the slot machine screen and checks that what the reels show, what the balance gains and
 * what the free-spin pool loses agree. Spins are forced to a known tier through the debug tool,
 * the results are read from the pictures and labels on screen, and the balance from the shared
 * GameData. Other tests cover free spins for a video, their return at midnight, leaving in the
 * middle of a spin, and the link to the exchange page. A save or clock time is set before the game
 * that should see it starts.
 */
#include <fmt/core.h>

#include "data/player/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/Engine.h"
#include "engine/device/Browser.h"
#include "engine/sdk/AdStandIn.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/Loader.h"
#include "engine/ui/Packages.h"
#include "engine/ui/Picture.h"
#include "framework/tuning/BuildSettings.h"
#include "framework/tuning/DebugTool.h"
#include "framework/ui/UIManager.h"
#include "screens/bindings/UIExport_SlotWindowByName.h"
#include "support/GameTest.h"
#include "support/Tables.h"

using namespace engine;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;

namespace {

constexpr int Cost = 2;
constexpr auto OpenSlot = "wait 1\ntap MainWindow/greenCoin1Btn\n";

class SlotTest : public GameTest {
protected:
    void OpenWithCoins(int greenCoins) {
        // The save has to be written before the first Play, so that the game starts with these
        // coins.
        WriteSave({{EventID::DataCurGreenCoin, greenCoins}});
        Play(OpenSlot);
    }

    // Looks the window up at each call, so a test that closes and reopens the screen does not keep
    // bindings to the old one. The window must exist when this is called.
    static UIExport_SlotWindowByName Screen() {
        return UIExport_SlotWindowByName(UIManager::Singleton().GetWindow("SlotWindow")->ContentPane());
    }
    static UIExport_SlotScrollByName Machine() { return Screen().slotScroll; }

    void Tap(const std::string& button) { Play("tap SlotWindow/slotScroll/" + button); }

    // Tiers 1 to 3 pay a prize, 4 shows its symbol without one, and 0 makes the spin a loss.
    void Spin(int tier) {
        DebugTool::Singleton()->testRewardId = tier;
        Tap("spinBtn");
    }

    // Either button will do: with too few coins the paid one stays disabled after a spin, and only
    // the one for a video shows that the machine has finished.
    static bool IsIdle() { return Machine().spinBtn->IsEnabled() || Machine().adSpinBtn->IsEnabled(); }
    // Counts spins by a line in the game's log, so this text must match the logged one exactly.
    int SpinCount() const { return TimesLogged("奖励 id："); }

    /// The pictures of the cells that stand exactly on the middle line of the machine's glass.
    static std::vector<std::string> PayRow() {
        std::vector<std::string> symbols;
        for (int reel = 0; reel < 3; ++reel) {
            const ui::List& cells = *Machine().rowList->Row(reel)->Child<ui::List>("columnList");
            for (int i = 0; i < cells.ChildCount(); ++i) {
                const auto& icon = *static_cast<ui::Panel&>(cells.ChildAt(i)).Child<ui::Loader>("iconLoader");
                // A cell counts only if its icon's centre is less than 1 from the glass's middle.
                // A reel that stopped between two cells adds nothing, and the count of three below
                // fails.
                if (std::abs(icon.GlobalCenter().y - Machine().slotBgImage->GlobalCenter().y) < 1)
                    symbols.push_back(icon.Url());
            }
        }
        EXPECT_EQ(symbols.size(), 3);
        return symbols;
    }

    static std::string Symbol(const char* name) { return ui::Packages::ItemUrl("Slot", name); }

    /// What the labels of a part of the screen read.
    static std::vector<std::string> TextsIn(const ui::Object& part) {
        if (const auto* label = dynamic_cast<const ui::Label*>(&part)) return {label->Text()};
        std::vector<std::string> texts;
        if (const auto* panel = dynamic_cast<const ui::Panel*>(&part))
            for (int i = 0; i < panel->ChildCount(); ++i)
                std::ranges::copy(TextsIn(panel->ChildAt(i)), back_inserter(texts));
        return texts;
    }

    /// What the labels read on the lines of a part of the screen that show `picture`.
    static std::vector<std::string> TextsBeside(const ui::Object& part, const std::string& picture) {
        const auto* panel = dynamic_cast<const ui::Panel*>(&part);
        if (!panel) return {};
        const auto texture = ui::Packages::FindPicture(picture);
        std::vector<std::string> texts;
        bool isShown = false;
        // The picture may come after its labels among the children, so the labels are gathered
        // first and dropped if no direct child shows it. The loop further down then searches each
        // child in the same way, as a line of its own.
        for (int i = 0; i < panel->ChildCount(); ++i) {
            const ui::Object& child = panel->ChildAt(i);
            if (const auto* image = dynamic_cast<const ui::Picture*>(&child))
                isShown = isShown || image->GetTexture() == texture;
            if (const auto* label = dynamic_cast<const ui::Label*>(&child)) texts.push_back(label->Text());
        }
        if (!isShown) texts.clear();
        for (int i = 0; i < panel->ChildCount(); ++i)
            std::ranges::copy(TextsBeside(panel->ChildAt(i), picture), back_inserter(texts));
        return texts;
    }

    GameData& data = GameData::Singleton();
};

TEST_F(SlotTest, ThePayRowShowsWhatIsPaidAtAnyFrameRate) {
    OpenWithCoins(20);
    EXPECT_THAT(TextsIn(*Machine().spinBtn), Contains(std::to_string(Cost)));
    for (const double frameRate : {60, 144, 30, 10}) {
        for (const auto& [tier, symbol, prize] : {std::tuple{1, "cherry", 1}, {2, "bell", 5}, {3, "seven", 10}}) {
            const int coins = data.GreenCoin();
            const int pool = data.freeSpinCoinPool;
            Spin(tier);
            // Allows 8 seconds of game time at any rate: 80 frames at 10 a second, 1152 at 144.
            for (int frame = 0; frame < 8 * frameRate && !IsIdle(); ++frame) Engine::RunFrame(1 / frameRate);

            EXPECT_THAT(PayRow(), Each(Symbol(symbol))) << frameRate;
            // Balance and pool mirror each other. A spin of tier 3 costs 2 and pays 10, so the
            // balance rises by 8 and the pool falls by 8.
            EXPECT_EQ(data.GreenCoin(), coins - Cost + prize);
            EXPECT_EQ(data.freeSpinCoinPool, pool + Cost - prize);
            EXPECT_EQ(Machine().coinBtn->Title(), std::to_string(data.GreenCoin()));
            EXPECT_THAT(TextsBeside(*Screen().info.root, Symbol(symbol)), ElementsAre(std::to_string(prize)));
        }
    }
}

TEST_F(SlotTest, TheShowerBurstsFromTheMiddleOfThePayRowAndLandsOnTheBalance) {
    constexpr double FrameRate = 600;  // So that a coin is seen close to where it set off and where it arrived.
    OpenWithCoins(10);
    ui::Panel& window = *Screen().root;
    const int before = window.ChildCount();
    Spin(3);
    for (int frame = 0; frame < 5 * FrameRate && window.ChildCount() == before; ++frame)
        Engine::RunFrame(1 / FrameRate);
    ASSERT_GT(window.ChildCount(), before);
    // New coins are appended to the window's children, so the old child count is the index of the
    // first coin.
    EXPECT_LT(Distance(window.ChildAt(before).GlobalCenter(), Machine().slotBgImage->LocalToGlobal({0, 0})), 0.25f);

    Play("wait 0.2");
    ASSERT_EQ(window.ChildCount(), before + 20);
    const Ref<ui::Object> last = window.ChildAt(before + 19);
    Vec2 lastSeen{};
    // The place is noted before each frame is run, because the frame in which the coin arrives
    // destroys it. The Ref then turns false and ends the loop, leaving the last place seen.
    for (int frame = 0; last && frame < 3 * FrameRate; ++frame, Engine::RunFrame(1 / FrameRate))
        lastSeen = last->GlobalCenter();
    EXPECT_FALSE(last);
    EXPECT_LT(Distance(lastSeen, Machine().coinBtn->Find("n0")->LocalToGlobal({0, 0})), 4);
}

TEST_F(SlotTest, AForcedTierWithoutAPrizeShowsItsSymbolAndPaysNothing) {
    OpenWithCoins(10);
    Spin(4);
    ASSERT_TRUE(WaitUntil(IsIdle, 8));
    EXPECT_THAT(PayRow(), Each(Symbol(GameDataManager::Instance().t_slotIconContainer.list.back().m_icon.c_str())));
    EXPECT_EQ(data.GreenCoin(), 10 - Cost);
}

TEST_F(SlotTest, LossesNeverShowThreeAlikeAndEndWhenTheCoinsDo) {
    constexpr int Spins = 40;  // Enough to take the reels round the ends of their lists.
    // 81 coins pay for 40 spins at 2 each and leave 1, too little for another, so the paid button
    // must end up disabled.
    OpenWithCoins(Spins * Cost + 1);
    for (int spin = 0; spin < Spins; ++spin) {
        Spin(0);
        ASSERT_TRUE(WaitUntil(IsIdle, 5));
        const auto symbols = PayRow();
        ASSERT_THAT(symbols, Each(testing::Not(testing::HasSubstr("blur"))));
        // Stricter than no three alike: the first reel's symbol may not appear on either of the
        // others, though those two may match.
        ASSERT_EQ(std::ranges::count(symbols, symbols.at(0)), 1) << "spin " << spin;
    }
    EXPECT_EQ(data.GreenCoin(), 1);
    EXPECT_FALSE(Machine().spinBtn->IsEnabled());
}

TEST_F(SlotTest, AVideoPlaysFiveSpinsPaidFromThePool) {
    Game();
    LoadTable("slotGroup", "t_id,iconList,weight\n1,1|2|3|4,0|100000|100000|100000");
    Play(OpenSlot);
    // None of these outcomes is a watched video, so none may start a spin or use up one of the
    // five charges.
    for (const char* outcome : {"ads skip", "ads fail", "ads unready"}) {
        Play(outcome);
        Tap("adSpinBtn");
    }
    EXPECT_EQ(SpinCount(), 0);
    EXPECT_EQ(Machine().remainCountTxt->Text(), "5/5");

    data.freeSpinCoinPool = 3;
    Play("ads reward");
    Tap("adSpinBtn");
    ASSERT_TRUE(WaitUntil([this] { return SpinCount() == 3; }, 12));
    EXPECT_EQ(Machine().spinCountTxt->Text(), "3");
    ASSERT_TRUE(WaitUntil(IsIdle, 18));

    EXPECT_EQ(SpinCount(), 5);
    // Free spins cost no coins and pay no more than the pool holds: its 3 coins have moved to the
    // balance and it is empty. All five spins together use one charge.
    EXPECT_EQ(data.GreenCoin(), 3);
    EXPECT_EQ(data.freeSpinCoinPool, 0);
    EXPECT_EQ(Machine().remainCountTxt->Text(), "4/5");
    EXPECT_EQ(Machine().spinCountTxt->Text(), "5");
}

TEST_F(SlotTest, StrayStopsAndBalanceChangesDoNotUpsetASpin) {
    OpenWithCoins(10);
    EXPECT_FALSE(Machine().stopBtn->IsOnScreen());
    // Clicks the object directly, since the button is not on screen for a tap to hit.
    Machine().stopBtn->Click();
    Play("wait 0.5");
    Spin(2);
    Machine().stopBtn->Click();  // During the wind-up.
    Play("wait 0.5");
    // Changing the balance and the charges refreshes the screen, which must not enable the buttons
    // during a spin. The cost was taken at the start, so the prize of 5 is added to the new 30.
    data.SetGreenCoin(30);
    data.SetRemainFreeSpinCount(2);
    EXPECT_FALSE(IsIdle());

    ASSERT_TRUE(WaitUntil(IsIdle, 6));
    EXPECT_THAT(PayRow(), Each(Symbol("bell")));
    EXPECT_EQ(data.GreenCoin(), 35);
}

TEST_F(SlotTest, ChargesComeBackAtMidnightWhetherOrNotTheScreenIsOpen) {
    std::string useEveryCharge;
    for (int i = 0; i < GameData::maxFreeSpinCount; ++i)
        useEveryCharge += OpenSlot + std::string("tap SlotWindow/slotScroll/adSpinBtn\nwait 1\n") +
                          "tap SlotWindow/slotScroll/closeBtn\n";
    clock = "2030-01-31T23:00:00";
    PlayEarlierRun(useEveryCharge);
    clock = "2030-01-31T23:59:50";
    Play(OpenSlot);
    // The clock starts ten seconds before midnight, so 11 seconds are enough to see zero. The
    // charges are not back yet at that reading, only once the countdown has begun again from a
    // full day.
    ASSERT_TRUE(WaitUntil([] { return Machine().remainTimeTxt->Text() == "Free Spin: 00:00:00"; }, 11));
    EXPECT_FALSE(Machine().adSpinBtn->IsEnabled());
    Play("wait 1.1");
    EXPECT_EQ(Machine().remainTimeTxt->Text(), "Free Spin: 23:59:59");
    EXPECT_TRUE(Machine().adSpinBtn->IsEnabled());

    Tap("adSpinBtn");
    Play("wait 1");
    EXPECT_EQ(Machine().remainCountTxt->Text(), "4/5");
    Tap("closeBtn");
    // Jumps a day ahead while the screen is closed, so the charges must also come back without its
    // countdown running.
    Play("wait 5\nclock 86400");
    EXPECT_EQ(SpinCount(), 1) << "the chain ends with the screen";
    Play(OpenSlot);
    EXPECT_EQ(Machine().remainCountTxt->Text(), "5/5");
}

TEST_F(SlotTest, ChargesComeBackAfterANightWithTheGameClosed) {
    clock = "2030-01-31T20:00:00";
    PlayEarlierRun(std::string(OpenSlot) + "tap SlotWindow/slotScroll/adSpinBtn\nwait 1");
    clock = "2030-01-31T23:00:00";
    EXPECT_EQ(PlayEarlierRun("wait 1")["freeSpins"].Int(), 4);
    // Only eleven hours after the charge was used, but on the next day: the date decides, not the
    // time that has passed. At 23:00 on the same day it was still missing.
    clock = "2030-02-01T07:00:00";
    EXPECT_EQ(State()["freeSpins"].Int(), 5);
}

TEST_F(SlotTest, ClosingAtAnyMomentAbandonsTheSpinAndLeavesNothingBehind) {
    WriteSave({{EventID::DataCurGreenCoin, 50}});
    Play("wait 5");
    const int tweens = State()["tweens"].Int();
    // The moments fall in different phases of a spin. Each round loses the cost of 2 and never
    // gains tier 3's prize, so the 50 coins end as 38.
    for (const char* moment : {"wait 0.1", "wait 0.7", "wait 1.05", "wait 2", "wait 3.2", "wait 3.5"}) {
        const int coins = data.GreenCoin();
        Play(OpenSlot);
        EXPECT_FALSE(AdStandIn::IsBannerShown());
        Spin(3);
        Play(moment);
        Tap("closeBtn");
        Play("wait 0.5");
        EXPECT_EQ(State()["tweens"].Int(), tweens) << moment;
        // Leaves the abandoned spin time to pay out late, which the balance would show.
        Play("wait 5");
        EXPECT_EQ(data.GreenCoin(), coins - Cost) << moment;
        EXPECT_TRUE(AdStandIn::IsBannerShown());
    }
}

TEST_F(SlotTest, TheScreenAndItsInfoPageKeepTouchesFromWhatIsBehind) {
    OpenWithCoins(10);
    Play("down 270 400\nup");
    EXPECT_EQ(State()["run"].Text(), "Ready");
    Tap("infoBtn");
    // The info page covers the machine, so the tap cannot reach the button and throws. The same
    // tap works once the page is closed.
    EXPECT_ANY_THROW(Tap("spinBtn"));
    Play("tap SlotWindow/info/closeBtn");
    Tap("spinBtn");
}

TEST_F(SlotTest, TheExchangePageLearnsTheBalance) {
    OpenWithCoins(42);
    std::vector<std::string> opened;
    Browser::Redirect({this, [&opened](const std::string& address) { opened.push_back(address); }});
    for (const char* address : {"", "file:///shop", "https://a.example/x", "http://a.example/?app=1#top"}) {
        BuildSettings::Instance().exchangeAddress = address;
        Tap("exchangeBtn");
    }
    // The balance is added as a query parameter: after a question mark if the address has no
    // query, after an ampersand if it has one, and before the fragment, which browsers do not send
    // to the server.
    EXPECT_THAT(opened, ElementsAre("https://a.example/x?v=42", "http://a.example/?app=1&v=42#top"));
    EXPECT_EQ(TimesLogged("no exchange page"), 1);
}

}  // namespace
