#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Text.h"
#include "engine/core/TextCases.h"

using namespace engine;

namespace {

TEST(FoldCase, SpellingsThatDifferOnlyInCaseFoldAlikeInEveryScript) {
    for (const auto& [one, other] : std::initializer_list<std::pair<std::string, std::string>>{
             {"Prefab/Äpfel", "prefab/äPFEL"},
             {"ÀÉÎÕÜÝÞ", "àéîõüýþ"},
             {"ŸŁŐŒŽ", "ÿłőœž"},
             {"Ǆ ǅ", "ǆ ǆ"},          // Title case.
             {"ΣΟΦΟΣ", "σοφος"},      // The final sigma.
             {"ΆΈΉΊΌΎΏ", "άέήίόύώ"},  // Accented Greek lies apart from the rest.
             {"µ", "μ"},              // The micro sign is a Greek letter.
             {"ЁЖЩЯЀЍ", "ёжщяѐѝ"},
             {"ԱԲՔ", "աբք"},
             {"ႠႡ", "ⴀⴁ"},
             {"ᏣᎳᎩ", "ꮳꮃꭹ"},  // Cherokee folds to its capitals.
             {"ẞ", "ß"},
             {"ＡＢＣ", "ａｂｃ"},
             {"\U00010400", "\U00010428"},  // Four bytes in UTF-8.
             {"K Å Ω", "k å ω"},            // The Kelvin, Ångström and Ohm signs.
         }) {
        EXPECT_EQ(FoldCase(one), FoldCase(other)) << one << " " << other;
        EXPECT_EQ(FoldCase(FoldCase(one)), FoldCase(one)) << one;
    }
}

TEST(FoldCase, WhatHasNoCaseStaysAsItIs) {
    for (const std::string text : {"abc 123 _-./", "ß", "水果/りんご", "\xff\xc3 a", "ǰ"})
        EXPECT_EQ(FoldCase(text), text) << text;
    EXPECT_EQ(FoldCase("B\xff\xc3"), "b\xff\xc3");  // Bytes that are no character stay.
    EXPECT_EQ(FoldCase("ÄBlock"), "äblock");
}

TEST(FoldCase, EveryLetterFoldsAsItsSmallLetterDoes) {
    for (std::uint32_t code = 0; code <= 0x10FFFF; ++code) {
        const auto character = static_cast<char32_t>(code);
        const auto folded = static_cast<std::uint32_t>(FoldCharacter(character));
        ASSERT_EQ(FoldCharacter(folded), folded) << std::hex << code;
        // The dotted capital I lowers to i, which would make it match I: it is left to itself.
        if (code == 0x130) continue;
        ASSERT_EQ(FoldCharacter(LowerCharacter(character)), folded) << std::hex << code;
    }
}

TEST(UnicodeLowerCase, LowersEveryCapitalButFoldsNothing) {
    EXPECT_EQ(UnicodeLowerCase("ÄBΣДǄᏣς"), "äbσдǆꮳς");
    EXPECT_EQ(LowerCase("ÄB"), "Äb");
}

}  // namespace
