#include <iomanip>
#include <sstream>

#include "engine/core/Files.h"
#include "support/GameTest.h"

namespace {

struct Damage {
    const char* name;
    std::string file;
};

/// A preference file whose save document has these entries. They are escaped once more on the way in.
std::string FileWith(std::initializer_list<std::pair<std::string, std::string>> entries) {
    const auto quoted = [](const std::string& text) { return (std::ostringstream() << std::quoted(text)).str(); };
    std::string list;
    for (const auto& [key, value] : entries)
        list += (list.empty() ? "" : ",") + (R"({"key":)" + quoted(key) + R"(,"value":)" + quoted(value) + "}");
    return R"({"999999_allcfg_raw":)" + quoted(R"({"list":[)" + list + "]}") + "}";
}

/// Every number of the save is `number`.
std::string FileWithAll(const std::string& number) {
    std::string ints;
    for (int key = EventID::DataCurLevel; key <= EventID::DataRemainFreeSpinCount; ++key)
        ints += std::to_string(key) + ',' + number + '|';
    const std::string map = "2," + number + '|' + number + ",1|";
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

const Damage Damages[] = {
    {"FileCutShort", FileWithAll("3").substr(0, 150)},
    {"DocumentCutShort", R"({"999999_allcfg_raw": "{\"list\":[{\"key\":\"intData\",\"val"})"},
    {"WrongTypes", R"({"999999_allcfg_raw": 7, "toggleAudio": "on", "isFirstLaunch": [], "slotButtonType": 0.5})"},
    {"HugeNumbers", FileWithAll("2147483647")},
    {"NegativeNumbers", FileWithAll("-2147483648")},
    {"UnknownIds", FileWith({{"intData", "1012,77|1013,0|1014,77|"},
                             {"buffs", R"({"items":[{"type":9,"endTime":9223372036854775807},)"
                                       R"({"type":1,"endTime":9223372036854775807},{"type":3,"endTime":-1}]})"}})},
};

class DamagedSaveTest : public GameTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, StartsAPlayableGame) {
    ASSERT_TRUE(engine::WriteFile(folder + "/preferences.json", GetParam().file));
    const engine::Json start = State();
    EXPECT_GE(start["level"].Int(), 1);
    for (const char* equipment : {"weapon", "skin", "motion"}) EXPECT_EQ(start[equipment].Int(), 1) << equipment;

    Play(R"(wait 1
            tap MainWindow/main/shopBtn
            wait 1
            tap SkinWindow/closeBtn
            wait 1
            tap MainWindow/greenCoin1Btn
            tap SlotWindow/slotScroll/adSpinBtn
            wait 6
            tap SlotWindow/slotScroll/closeBtn
            bot 1)");
    EXPECT_EQ(State()["level"].Int(), start["level"].Int() + 1);
}

INSTANTIATE_TEST_SUITE_P(Saves, DamagedSaveTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return info.param.name; });

}  // namespace
