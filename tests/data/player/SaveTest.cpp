/*
 * Writes save documents by hand into the preferences, starts the player's data from them and
 * checks what was loaded and what the next save writes back. Most tests go through a fixture
 * helper that empties the archive, stores the document and then calls `Init`, in that order,
 * because `Init` takes its state from what is stored. The archive and the preferences are shared
 * state, so a test that wants a second start has to clear the archive again. The last test leaves
 * the single process: it forks a game that saves in a loop, kills it, and compares what loads with
 * what the child had reported as saved.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>

#include "data/player/BuffListForm.h"
#include "data/player/LevelNumber.h"
#include "data/player/PlayerDataTest.h"
#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "gameplay/actors/BuffList.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

class SaveTest : public PlayerDataTest {
protected:
    // Stands for one start of the game. The document has to be in the preferences before `Init`
    // runs, and the archive is cleared first so that entries of an earlier start in the same test
    // do not mix with it.
    void StartWith(const std::string& document) {
        ArchiveManager::Singleton().Clear();
        Preferences::SetString(SaveKey, document);
        data.Init();
    }

    // Takes pairs in the stored form, such as "1000,15|1018,15|", and makes them the only entry of
    // the document, so all other data starts from its defaults.
    void StartWithInts(const std::string& intData) {
        StartWith(R"({"list":[{"key":"intData","value":")" + intData + R"("}]})");
    }
};

TEST_F(SaveTest, ADocumentWrittenByHandLoadsAndIsWrittenBackInTheSameForm) {
    // The part of the document that a save must give back byte for byte, in the same order. The
    // key that nothing here reads has to survive too, or going back to an older game would cost
    // the player data.
    const std::string entries =
        R"({"list":[{"key":"fromANewerGame","value":"kept"},)"
        R"({"key":"intData","value":"1000,12|1003,450|1012,3|1013,2|1014,1|1015,5|1016,1|1017,42|"},)"
        R"({"key":"unlockWeapoin","value":"1,1|2,1|4,2|"},{"key":"notUnlockWeaponLevel","value":"3,15|"},)"
        R"({"key":"unlockSkin","value":"2,1|3,1|"},{"key":"unlockMotion","value":"1,1|"},)"
        R"({"key":"buffs","value":"{\"items\":[{\"value\":1.5,\"type\":2,\"time\":60.0,)"
        R"(\"endTime\":135391824300000001,\"weight\":10},{\"value\":25.0,\"type\":9,\"time\":1.5e+06,)"
        R"(\"endTime\":135391824300000001,\"weight\":3}]}"},)"
        R"({"key":"remainFreeSpinCount","value":"2"},{"key":"freeSpinCoinPool","value":"-4"},)";
    // `saveTime` is kept apart because the save rewrites it: the 1 stored here becomes 1894708800
    // at the same place, and `freeSpinCheckTime`, which the document lacks, is added at the end.
    StartWith(entries + R"({"key":"saveTime","value":"1"}]})");

    EXPECT_EQ(data.GetValue(EventID::DataCurLevel, 0), 12);
    EXPECT_EQ(data.GreenCoin(), 42);
    EXPECT_EQ(data.DataCurWeaponUnlockIndex, 1);
    EXPECT_TRUE(data.IsUnlockWeapon(2) && data.IsUnlockSkin(3));
    // Weapon 4 is in the list, but with 2 as its value; only weapons stored with a 1 are expected
    // to count as unlocked here.
    EXPECT_FALSE(data.IsUnlockWeapon(4));
    EXPECT_EQ(data.GetUnlockWeaponLevel(3), 15);
    EXPECT_EQ(data.RemainFreeSpinCount(), 2);
    EXPECT_EQ(data.freeSpinCoinPool, -4);
    EXPECT_TRUE(data.buffs->ContainBuff(BuffType::speedup));

    data.Save();
    EXPECT_EQ(Preferences::GetString(SaveKey), entries +
                                                   R"({"key":"saveTime","value":"1894708800"},)"
                                                   R"({"key":"freeSpinCheckTime","value":"135391824000000000"}]})");
}

TEST_F(SaveTest, ALootedGoldLevelIsBehindThePlayerAtTheNextStart) {
    // Entry 1000 is the level, and 1018 is compared with it. When both are 15 the player starts at
    // 16; when the level is already 16 it stays. Level 1 stays 1 although both entries are equal.
    for (const auto& [ints, level] :
         {std::pair{"1000,15|1018,15|", 16}, {"1000,16|1018,15|", 16}, {"1000,1|1018,1|", 1}}) {
        StartWithInts(ints);
        EXPECT_EQ(data.GetValue(EventID::DataCurLevel, 0), level) << ints;
    }
}

TEST_F(SaveTest, ALevelIsReadByTheRuleOfPlayAndAPostponedOneAsTheWeaponOfferPutsItOff) {
    struct Case {
        std::string stored;
        int current;
        int postponed;  ///< Weapon 3 comes at level 10 when it is not put off.
    };
    // A current level below 0 becomes 1, while 0 stays. A postponed level counts only above the
    // table's 10: 12 gives 12, but -7 and 0 give 10. Numbers too large even for an int end at
    // `HighestLevel`, and text that is no number is dropped.
    for (const auto& [stored, current, postponed] : std::vector<Case>{{"-7", 1, 10},
                                                                      {"0", 0, 10},
                                                                      {"12", 12, 12},
                                                                      {"2147483647", HighestLevel, HighestLevel},
                                                                      {"99999999999", HighestLevel, HighestLevel},
                                                                      {"-99999999999", 1, 10},
                                                                      {"x", -1, 10}}) {
        StartWithInts("1000," + stored + "|");
        // The default of -1 tells an entry that was dropped, as for "x", from a level that was
        // loaded as 0.
        EXPECT_EQ(data.GetValue(EventID::DataCurLevel, -1), current) << stored;
        StartWith(R"({"list":[{"key":"notUnlockWeaponLevel","value":"3,)" + stored + R"(|"}]})");
        EXPECT_EQ(data.GetUnlockWeaponLevel(3), postponed) << stored;

        // Putting the weapon off during play has to end at the same level as loading the stored
        // text, so both ways are held to one expectation. Text that gives no int can only come
        // from a document.
        if (const auto level = ParseNumber<int>(stored)) {
            StartWith(R"({"list":[]})");
            data.SetUnlockWeaponLevel(3, *level);
            EXPECT_EQ(data.GetUnlockWeaponLevel(3), postponed) << "put off in play to " << stored;
        }
    }
}

TEST_F(SaveTest, ADocumentThatDoesNotParseOutlivesTheNextSave) {
    // The first text is cut off in the middle. The others are sound JSON of the wrong shape: no
    // object at the top, a `list` that is no array, an item that is no object, and a value that is
    // a number instead of text.
    for (const char* damaged : {R"({"list":[{"key":"intData","val)", "[]", R"({"list":7})", R"({"list":[3]})",
                                R"({"list":[{"key":"intData","value":12}]})"}) {
        StartWith(damaged);
        // The score comes from the `DebugTool`, which shows that the player starts as a new one
        // and not with half of the damaged document.
        EXPECT_EQ(data.GetValue(EventID::DataCurScore, 0), debug.Diamond);
        data.Save();
        // The save replaces the text under `SaveKey`, so the damaged one must be found unchanged
        // under a key of its own.
        EXPECT_EQ(Preferences::GetString(SaveKey + std::string("_damaged")), damaged);
        EXPECT_THAT(Preferences::GetString(SaveKey), testing::HasSubstr("firstLoginTime"));
    }
}

TEST_F(SaveTest, WhatDoesNotDecodeIsSkippedAndTheRestLoads) {
    // Entries that cannot be used do not make the parse fail. The key "map" comes twice, and the
    // later entry replaces the earlier one whole, so 5 is missing below.
    ASSERT_TRUE(ArchiveManager::Singleton().parseData(
        R"({"list":[
        {"key":"map","value":"5,5|"}, {"value":"no key"}, {"key":"empty","value":null}, {"key":"word","value":"x"},
        {"key":"map","value":"1,5|2|x,1|3,4294967296||4,-7,9|1,6|"}, {"key":"list","value":"1||x|3|"},
        {"key":"buffs","value":"{\"items\":[7,{\"value\":1},{\"type\":9,\"value\":-3},{\"type\":1,\"value\":1e30,)"
        R"(\"time\":-5e8},{\"type\":4,\"time\":\"x\"},{\"type\":4,\"weight\":1e10},)"
        R"({\"type\":3},{\"type\":3},{\"type\":9},{\"type\":2}]}"}
    ]})"));

    // "2" has no value and "x" is no key, so both are skipped. 4294967296 does not fit an int and
    // survives only in the long map. Of "4,-7,9" the third part is ignored, and for the repeated
    // key 1 the last value, 6, wins.
    EXPECT_THAT(GameData::GetIntMap("map"), ElementsAre(Pair(1, 6), Pair(4, -7)));
    EXPECT_THAT(GameData::GetLongMap("map"), ElementsAre(Pair(1, 6), Pair(3, 4294967296), Pair(4, -7)));
    EXPECT_THAT(GameData::GetIntArray("list"), ElementsAre(1, 3));
    EXPECT_THAT(GameData::GetStringArray("list"), ElementsAre("1", "x", "3"));
    // The default is for a missing value only: null gives 7, but text that is no number gives 0,
    // or false for a bool.
    EXPECT_EQ(GameData::GetInt("word", 7), 0);
    EXPECT_EQ(GameData::GetInt("empty", 7), 7);
    EXPECT_FALSE(GameData::GetBool("word", true));
    EXPECT_THAT(GameData::Get<BuffList>("word").items, ElementsAre());

    const auto buffs = GameData::Get<BuffList>("buffs");
    const auto typed = [](BuffType type) { return testing::Field(&BuffItem::type, type); };
    EXPECT_THAT(buffs.items, ElementsAre(typed(BuffType::speedup), typed(BuffType{9}), typed(BuffType::bati),
                                         typed(BuffType::zoomIn)));
    // A second buff of a type already read is dropped. The item without a type became a speed buff
    // with value 1, and the later one of type 2 has not replaced it.
    EXPECT_EQ(buffs.items[0].value, 1);
    // A map of objects puts `&` between key and value, because the JSON of the value is itself
    // full of commas.
    GameData::Set("records", std::map<int, BuffList>{{4, buffs}});
    EXPECT_THAT(GameData::GetString("records", ""), testing::StartsWith(R"(4&{"items":[{)"));
    EXPECT_TRUE(GameData::GetMap<BuffList>("records").at(4).ContainBuff(BuffType::zoomIn));
}

TEST_F(SaveTest, ABuffWithoutATypeIsASpeedBuffThatEndsWhenItsEndHasPassed) {
    // The buff list is JSON inside a JSON text, so the quotes in `buff` have to arrive already
    // escaped.
    const auto start = [this](const std::string& buff) {
        StartWith(R"({"list":[{"key":"buffs","value":"{\"items\":[)" + buff + R"(]}"}]})");
    };
    start(R"({\"value\":1.5,\"endTime\":135391824300000001})");
    ASSERT_THAT(data.buffs->items, ElementsAre(testing::Field(&BuffItem::type, BuffType::speedup)));
    EXPECT_EQ(data.buffs->items[0].value, 1.5f);

    // Without an `endTime` the buff counts as over, and the start removes it.
    start(R"({\"value\":1.5})");
    EXPECT_THAT(data.buffs->items, ElementsAre());
}

TEST_F(SaveTest, ABuffThatLeavesOutItsTimeOrWeightIsWrittenBackWithTenOfEach) {
    const std::string end = R"(\"endTime\":135391824300000001)";
    for (const auto& [stored, written] :
         {std::pair{R"(\"type\":3,)" + end + R"(,\"weight\":4)", R"(\"time\":10.0,)" + end + R"(,\"weight\":4)"},
          {R"(\"type\":3,\"time\":60.0,)" + end, R"(\"time\":60.0,)" + end + R"(,\"weight\":10)"},
          {R"(\"type\":3,)" + end, R"(\"time\":10.0,)" + end + R"(,\"weight\":10)"}}) {
        StartWith(R"({"list":[{"key":"buffs","value":"{\"items\":[{)" + stored + R"(}]}"}]})");
        data.Save();
        EXPECT_THAT(Preferences::GetString(SaveKey),
                    testing::HasSubstr(R"("value":"{\"items\":[{\"value\":0.0,\"type\":3,)" + written + "}]}"))
            << stored;
    }
}

TEST_F(SaveTest, ABuffOfANumberThatJsonCannotHoldIsTheOnlyOneLost) {
    constexpr std::int64_t Later = 135391824300000001;
    data.Init();
    // NaN and infinity have no form in JSON. All three buffs end late enough to outlast the start,
    // so the first two can be missing only because of their numbers.
    data.buffs->items = {{.value = std::nanf(""), .type = BuffType::speedup, .endTime = Later},
                         {.type = BuffType::bati, .time = INFINITY, .endTime = Later},
                         {.type = BuffType::zoomIn, .time = 30, .endTime = Later}};
    data.Save();
    // Without this the second `Init` could find the buffs still in memory, and the test would not
    // show what was written.
    ArchiveManager::Singleton().Clear();
    data.Init();
    EXPECT_THAT(data.buffs->items, ElementsAre(testing::Field(&BuffItem::type, BuffType::zoomIn)));
}

TEST_F(SaveTest, BeingKilledWhileSavingNeverLosesTheLastFinishedSave) {
    // Memory shared by parent and child. An ordinary variable would be copied at the fork, and the
    // parent would not see the child's counting.
    void* shared = mmap(nullptr, sizeof(std::atomic_int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    std::atomic_int& savedGold = *new (shared) std::atomic_int(0);
    // A new player's score starts from this value, so the gold counts exactly the rounds of the
    // child's loop.
    debug.Diamond = 0;
    const auto start = [this] {
        ArchiveManager::Singleton().Clear();
        Preferences::Open(folder);
        data.Init();
        return data.GetValue(EventID::DataCurScore, -1);
    };

    // The writer's thread would not live on in the child, so each process opens the folder for itself.
    int gold = start();
    for (int round = 0; round < 200; ++round) {
        Preferences::Close();
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child stays in the loop below until it is killed, so it does not run on into the
        // checks meant for the parent.
        if (game == 0) start();
        while (game == 0) {
            data.AddGold(1);
            data.Save();
            Preferences::Flush();
            // Reported only after the flush, so the number stands for a save that is finished.
            // Storing it earlier would promise gold that a kill could still take away.
            savedGold = data.GetValue(EventID::DataCurScore, -1);
        }
        while (savedGold <= gold) ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "it died by itself";
        // At least one save of this round is finished by now. The random wait of up to 4
        // milliseconds lets the kill hit a different point of the loop in each round.
        usleep(Random().Int(0, 4000));
        kill(game, SIGKILL);
        // Waits until the child is really gone, so that two processes do not have the folder open
        // at once.
        waitpid(game, nullptr, 0);

        gold = start();
        // With 57 reported, 57 or 58 may load: 58 if the kill came after the save reached the file
        // but before the child reported it. 56 would be a lost save.
        ASSERT_THAT(gold - savedGold, testing::AnyOf(0, 1)) << "round " << round;
    }
    EXPECT_EQ(TimesLogged("damaged"), 0);
}

}  // namespace
