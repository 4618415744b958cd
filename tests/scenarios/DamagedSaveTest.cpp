/*
 * Starts the game on preference files that are cut short, of wrong types, out of range or replaced
 * by a folder, and checks that it can still be played and saved. Each Damage row gives the files
 * to place and what the start must show. The one parameterized test places them, compares the
 * first state, visits the shop and the slot window, wins a level, and then reads the stored file
 * back. The FileWith helpers build the text, in which the save document is a JSON string inside
 * the JSON file.
 */
#include <filesystem>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/player/LevelNumber.h"
#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "support/GameTest.h"

namespace {

/// In place of a file's text: a folder stands where the file should be.
const std::string Folder = "/";

// One row of the table below. Rows are filled by position, so the order of the fields matters, and
// fields left out at the end keep their defaults.
struct Damage {
    const char* name;
    std::string file;                       ///< "preferences.json"
    std::string previous = {};              ///< "preferences.json.previous", when there is one
    int level = 0;                          ///< What the start plays; 0 for any level that can be played.
    std::map<std::string, int> state = {};  ///< What `state` shows at the start.
    std::string kept = {};                  ///< The damaged document, as the file keeps it under a key of its own.
    // Null where no message is checked.
    const char* said = nullptr;             ///< By the start, on the terminal and in the log.
};

/// A preference file whose save document has these entries. They are escaped once more on the way in.
std::string FileWith(std::initializer_list<std::pair<std::string, std::string>> entries) {
    // Escapes quotes and backslashes only, which is enough as long as the texts hold no control
    // characters.
    const auto quoted = [](const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); };
    std::string list;
    for (const auto& [key, value] : entries)
        list += (list.empty() ? "" : ",") + (R"({"key":)" + quoted(key) + R"(,"value":)" + quoted(value) + "}");
    // The second round of quoting: a quote around a key inside the list reaches the file as a
    // backslash and a quote, and comes back when the outer JSON is read.
    return R"({"999999_allcfg_raw":)" + quoted(R"({"list":[)" + list + "]}") + "}";
}

// Takes the document as it is, so that it can be broken while the file around it stays valid JSON.
std::string FileWithDocument(const std::string& document) {
    return R"({"999999_allcfg_raw":)" + (std::ostringstream() << std::quoted(document)).str() + "}";
}

/// Every number of the save is `number`.
std::string FileWithAll(const std::string& number) {
    std::string ints;
    // Runs through consecutive ids, both ends included, and writes each as id, comma, number and
    // bar.
    for (int key = EventID::DataCurLevel; key <= EventID::DataRemainFreeSpinCount; ++key)
        ints += std::to_string(key) + ',' + number + '|';
    // The number serves once as a value and once as an id: 3 gives "2,3|3,1|".
    const std::string map = "2," + number + '|' + number + ",1|";
    // Nine more digits make a large end time that still fits 64 bits: 2147483647 becomes
    // 2147483647999999999, below 9223372036854775807.
    const std::string buff =
        R"({"type":2,"value":)" + number + R"(,"time":)" + number + R"(,"endTime":)" + number + "999999999}";
    return FileWith({{"intData", ints},
                     {"unlockWeapoin", map},
                     {"notUnlockWeaponLevel", map},
                     {"unlockSkin", map},
                     {"buffs", R"({"items":[)" + buff + "]}"},
                     {"remainFreeSpinCount", number},
                     {"freeSpinCoinPool", number},
                     {"freeSpinCheckTime", number + "999999999"}});
}

const std::string CutShort = R"({"list":[{"key":"intData","val)";
// Differs from CutShort, so that the kept text tells which of two damaged documents was saved.
const std::string OtherCutShort = R"({"list":[{"key":"unlockSkin","value":"2,1|"},{)";
// Entry 1000 is the level and 1003 the gold, so a start from this copy shows level 2 and 77 gold.
const std::string AtLevelTwo = FileWith({{"intData", "1000,2|1003,77|"}});

// The first row cuts the file inside the quoted document, so the outer JSON is broken too; the
// DocumentCutShort row breaks the inner one alone. Where kept is empty, the stored file must hold
// no damaged text under the extra key.
const Damage Damages[] = {
    {"FileCutShort", FileWithAll("3").substr(0, 150)},
    {"DocumentCutShort", FileWithDocument(CutShort), "", 1, {}, CutShort, "is damaged, so the game starts anew"},
    {"WrongTypes",
     R"({"999999_allcfg_raw": 7, "toggleAudio": "on", "isFirstLaunch": [], "slotButtonType": 0.5})",
     "",
     1,
     {},
     "7"},
    {"UnknownIds", FileWith({{"intData", "1012,77|1013,0|1014,77|"},
                             {"buffs", R"({"items":[{"type":9,"endTime":9223372036854775807},)"
                                       R"({"type":1,"endTime":9223372036854775807},{"type":3,"endTime":-1}]})"}})},

    // Values beyond what play can bring are brought back into it.
    {"HugeNumbers", FileWithAll("2147483647"), "", HighestLevel, {{"gold", 2147483647}, {"freeSpins", 5}}},
    {"NegativeNumbers", FileWithAll("-2147483648"), "", 1, {{"gold", 0}}},
    {"LevelBeyondTheNumbers", FileWith({{"intData", "1000,99999999999|"}}), "", HighestLevel},
    {"MoreFreeSpinsThanADayBrings", FileWith({{"remainFreeSpinCount", "99"}}), "", 1, {{"freeSpins", 5}}},
    {"FewerThanNoFreeSpins", FileWith({{"remainFreeSpinCount", "-1"}}), "", 1, {{"freeSpins", 0}}},
    {"FreeSpinsThatAreNoNumber", FileWith({{"remainFreeSpinCount", "five"}}), "", 1, {{"freeSpins", 0}}},

    // The copy saved before makes up for a document that is missing or damaged.
    {"DocumentMissing",
     R"({"isFirstLaunch": 0})",
     AtLevelTwo,
     2,
     {{"gold", 77}},
     "",
     "is missing, so the game goes on from the copy saved before it"},
    {"DocumentNotAText",
     R"({"999999_allcfg_raw": 5})",
     AtLevelTwo,
     2,
     {{"gold", 77}},
     "5",
     "is damaged, so the game goes on from the copy saved before it"},
    {"DocumentCutShortAndThePreviousWhole",
     FileWithDocument(CutShort),
     AtLevelTwo,
     2,
     {},
     CutShort,
     "is damaged, so the game goes on from the copy saved before it"},
    {"BothDocumentsCutShort",
     FileWithDocument(CutShort),
     FileWithDocument(OtherCutShort),
     1,
     {},
     CutShort,
     "is damaged, so the game starts anew"},
    {"DocumentMissingAndThePreviousCutShort",
     "{}",
     FileWithDocument(OtherCutShort),
     1,
     {},
     OtherCutShort,
     "is missing and the copy saved before it is damaged, so the game starts anew"},
    {"FolderForTheFile", Folder, AtLevelTwo, 2, {}, "", "Your progress was restored from"},
    {"FolderForThePrevious", AtLevelTwo, Folder, 2, {}, "", ".previous was damaged, and is kept as"},
};

// For Folder it makes a directory with another one inside, since an empty directory would be
// easier to remove or replace than one with content.
void Place(const std::string& path, const std::string& text) {
    if (text == Folder)
        std::filesystem::create_directories(path + "/inside");
    else
        ASSERT_TRUE(engine::WriteFile(path, text));
}

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, StartsAPlayableGameWithWhatIsLeftAndLosesNothingThatWasThere) {
    const Damage& damage = GetParam();
    const std::string file = folder + "/preferences.json";
    // Both files have to be in place before the first State(), whose answer is taken as the start.
    Place(file, damage.file);
    if (!damage.previous.empty()) Place(file + ".previous", damage.previous);
    const engine::Json start = State();
    EXPECT_GE(start["level"].Int(), 1);
    if (damage.level != 0) {
        EXPECT_EQ(start["level"].Int(), damage.level);
    }
    for (const auto& [key, value] : damage.state) EXPECT_EQ(start[key].Int(), value) << key;
    // Holds for each row, even for those whose numbers are all huge or negative.
    for (const char* equipment : {"weapon", "skin", "motion"}) EXPECT_EQ(start[equipment].Int(), 1) << equipment;
    if (damage.said) {
        // Exactly once: a message that is missing or repeated fails.
        EXPECT_EQ(TimesLogged(damage.said), 1) << damage.said;
    }

    Play(R"(wait 1
            tap MainWindow/main/shopBtn
            wait 1
            tap SkinWindow/closeBtn
            wait 1
            tap MainWindow/greenCoin1Btn)");
    // Rows that start with 0 free spins, such as FewerThanNoFreeSpins, go straight on to closing
    // the window.
    if (start["freeSpins"].Int() > 0) Play("tap SlotWindow/slotScroll/adSpinBtn\nwait 6");
    Play("tap SlotWindow/slotScroll/closeBtn\nbot 1");
    // This goes for rows that start at HighestLevel as well, so the level brought back into range
    // must still be one that can be won and passed.
    EXPECT_EQ(State()["level"].Int(), start["level"].Int() + 1);

    // The next store replaces the previous copy, so the file itself has to hold whatever held progress.
    ASSERT_TRUE(engine::Preferences::Flush());
    // Throws, and so fails the test, if the file is unreadable or no valid JSON, as when a folder
    // still stands there.
    const auto stored = nlohmann::json::parse(engine::ReadFile(file).value());
    EXPECT_EQ(stored.value("999999_allcfg_raw_damaged", ""), damage.kept);
    // After a start at level 2 this looks for "1000,3|". The closing bar keeps a level such as 31
    // from matching.
    EXPECT_THAT(stored["999999_allcfg_raw"].get<std::string>(),
                testing::HasSubstr("1000," + std::to_string(start["level"].Int() + 1) + "|"));
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
