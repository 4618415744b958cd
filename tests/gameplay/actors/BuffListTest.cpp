/*
 * Runs a buff list against a small catalogue built from JSON. The fixture listens for the add and
 * remove events and notes each as a sign and a name, so the tests check the order of announcements
 * too. The last test loads a catalogue of its own.
 */
#include "engine/core/Clock.h"
#include "framework/core/EventDispatcher.h"
#include "gameplay/actors/BuffConfig.h"
#include "gameplay/actors/BuffList.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using enum BuffType;

namespace {

class BuffListTest : public EngineTest {
protected:
    BuffListTest() {
        Make(R"({"components": {"BuffConfig": {"items": [
            {"type": "bati", "time": 10, "weight": 10}, {"type": "speedup", "time": 60, "weight": 20},
            {"type": "zoomIn", "time": 0, "weight": 0}]}}})");
        for (const int event : {EventID::OnAddBuff, EventID::OnRemoveBuff})
            EventDispatcher::Singleton().AddListener(event, {this, &BuffListTest::Hear});
    }

    void Hear(int event, const std::any& type) {
        heard.push_back((event == EventID::OnAddBuff ? "+" : "-") + std::string(NameOf(std::any_cast<BuffType>(type))));
    }

    BuffList buffs;
    std::vector<std::string> heard;
};

TEST_F(BuffListTest, AnnouncesOnlyRealChanges) {
    // The second bati finds one running, zoomIn lasts 0 seconds and infEnergy has no catalogue
    // entry, so one of the four adds is heard.
    for (const BuffType type : {bati, bati, zoomIn, infEnergy}) buffs.AddBuff(type);
    for (const BuffType type : {speedup, bati, bati}) buffs.RemoveBuff(type);
    EXPECT_THAT(heard, ElementsAre("+bati", "-bati"));
}

TEST_F(BuffListTest, DropsWhatRanOutInSilenceAndAnnouncesTheRest) {
    buffs.AddBuff(bati);
    buffs.AddBuff(speedup);
    heard.clear();
    // After 30 seconds bati (10) has run out and speedup (60) has not. The check drops bati
    // without a remove event.
    Clock::SkipWallClock(30);
    buffs.CheckBuffIsEnd();
    buffs.DispathAllBuff();
    EXPECT_THAT(heard, ElementsAre("+speedup"));
}

TEST_F(BuffListTest, OffersByWeightAndNeverARunningBuff) {
    std::map<BuffType, int> offers;
    for (int i = 0; i < 3100; ++i) ++offers[buffs.GetRandomBuff()->type];
    // 1100 of 3100 is 11 in 31. A plain 10 in 30 would give 1033, which the margin also admits.
    EXPECT_NEAR(offers[bati], 1100, 100);
    EXPECT_EQ(offers[zoomIn], 0);

    // Filling the list directly bypasses AddBuff, which would refuse zoomIn for its time of 0.
    // With the two weighted kinds running, even a weight of 0 is drawn.
    buffs.items = {{.type = bati}, {.type = speedup}};
    EXPECT_EQ(buffs.GetRandomBuff()->type, zoomIn);
    buffs.items.push_back({.type = zoomIn});
    EXPECT_EQ(buffs.GetRandomBuff(), nullptr);
}

using BuffCatalogueTest = EngineTest;

TEST_F(BuffCatalogueTest, AnOfferThatNamesNoKindIsASpeedBuff) {
    Make(R"({"components": {"BuffConfig": {"items": [{"time": 60, "value": 2}]}}})");
    RunFrames(1);
    const BuffItem* offer = BuffConfig::Singleton()->GetBuff(speedup);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->time, 60);
}

}  // namespace
