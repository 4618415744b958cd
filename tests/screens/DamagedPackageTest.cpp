/*
 * Damages one shipped layout file at a time and checks that the screen built from it refuses to
 * open, with an exact message. Each case replaces a piece of the file's text, adds the result as a
 * resource under the same name, lets the program run and then opens the window by name.
 */
#include "engine/resources/Resources.h"
#include "support/ScreenTest.h"

namespace {

struct Damage {
    const char* file;
    const char* authored;  ///< Text of the shipped file, replaced by `damaged`; empty for the whole file.
    const char* damaged;
    const char* screen;
    const char* message;
};

/// A screen whose package lacks a part that its code names fails to open, with the file and the part.
class DamagedPackage : public ScreenTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPackage, StopsTheOpeningOfItsScreenWithTheFileAndThePart) {
    const Damage& damage = GetParam();
    std::string text = engine::Resources::Read(damage.file).value();
    // An empty authored text is found at 0, and the length below then covers the whole file, so it
    // is replaced entirely.
    const std::size_t at = text.find(damage.authored);
    ASSERT_NE(at, std::string::npos) << damage.file << " no longer holds " << damage.authored;
    const std::size_t length = *damage.authored ? std::strlen(damage.authored) : text.size();
    // The damaged text goes in before Play, so that it is in place when the window is built.
    AddResource(damage.file, text.replace(at, length, damage.damaged));

    Play("wait 1");
    EXPECT_THAT([&] { UIManager::Singleton().OpenWindow(damage.screen, UILayer::HUD); },
                testing::ThrowsMessage<engine::ContentError>(testing::StrEq(damage.message)));
}

// The file in the message is the one whose part is missed, not always the damaged one: renaming n0
// in SlotScroll.json is reported for Counter.json.
INSTANTIATE_TEST_SUITE_P(
    , DamagedPackage,
    testing::Values(Damage{"UI/Slot/SlotScroll.json", R"("name": "n0")", R"("name": "n9")", "SlotWindow",
                           R"(UI/Base/Counter.json: "n0" is missing)"},
                    Damage{"UI/Slot/SlotColumn.json", R"("name": "columnList")", R"("name": "reel")", "SlotWindow",
                           R"(UI/Slot/SlotColumn.json: "columnList" is missing)"},
                    Damage{"UI/Slot/SlotColumn.json", R"("count": 4)", R"("count": 0)", "SlotWindow",
                           R"(UI/Slot/SlotColumn.json: /children/0: "cells" are missing, or not more than 200 high)"},
                    Damage{"UI/Fruit/FruitGroup.json", "", R"({"export": "FruitGroup", "size": [580, 580]})",
                           "FruitWindow", R"(UI/Fruit/FruitGroup.json: "item0" is missing)"},
                    Damage{"UI/Fruit/FruitItem.json", R"("name": "iconLoader")", R"("name": "icon")", "FruitWindow",
                           R"(UI/Fruit/FruitItem.json: "iconLoader" is missing)"},
                    Damage{"UI/Fruit/LightItem.json", R"("name": "n1")", R"("name": "halo")", "FruitWindow",
                           R"(UI/Fruit/LightItem.json: "n1" is missing)"}));

}  // namespace
