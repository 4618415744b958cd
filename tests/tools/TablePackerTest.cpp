/*
 * Packs CSV text in memory and checks both outcomes. Good text is loaded back through a
 * GameDataManager of the test's own, so the packer and the loader are tested against each other.
 * Bad text must throw a ContentError that begins with the file and, where there is one, the line.
 */
#include <gmock/gmock.h>

#include "data/tables/GameDataManager.h"
#include "engine/core/Json.h"
#include "pack_tables/TablePacker.h"

using testing::ElementsAre;

TEST(TablePacker, PacksWhatAnAuthorOrASpreadsheetWrites) {
    GameDataManager tables;
    // The text begins with a byte order mark and has Windows line ends, a comment, a blank line
    // and spaces around cells. The quoted cell holds a comma, doubled quotes and a line break, all
    // of which belong to its value.
    tables.loadAll(PackTable("prop.csv",
                             "\uFEFF# Columns in any order, and not all of them.\r\n"
                             "icon,               t_id, values,   package\r\n"
                             "\r\n"
                             "\"a, \"\"b\"\"\nc\" , 3,    0.5|-2,   6|7;1|2;\r\n"
                             ",                   4,    ,"));

    const t_propBean& row = tables.t_propContainer.list.at(0);
    EXPECT_EQ(row.m_t_id, 3);
    EXPECT_EQ(row.m_icon, "a, \"b\"\nc");
    EXPECT_THAT(row.m_values, ElementsAre(0.5f, -2.0f));
    // From `6|7;1|2;` come the ids 6 and 7, the counts as texts, and no values, since nothing
    // follows the last semicolon.
    EXPECT_THAT(row.m_package, testing::FieldsAre(ElementsAre(6, 7), ElementsAre("1", "2"), ElementsAre()));
    EXPECT_THAT(tables.t_propContainer.GetBean(4)->m_values, ElementsAre());
}

TEST(TablePacker, NamesTheFileAndLineOfAMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "prop.csv: the line with the column names is missing"},
        {"t_id,colour", "prop.csv:1: unknown column \"colour\"; there are t_id, name,"},
        {"icon", "prop.csv:1: the column t_id is missing"},
        {"t_id,icon,icon", "prop.csv:1: column \"icon\" comes twice"},
        {"t_id\n\n1\n1", "prop.csv:4: t_id 1 comes twice"},
        {"t_id,icon\n1,\"a\nb\"\n2", "prop.csv:4: 1 cells for 2 columns"},
        {"t_id\n2147483648", "prop.csv:2: t_id: \"2147483648\" is not a 32-bit whole number"},
        {"t_id,values\n1,2|nan", "prop.csv:2: values: \"nan\" is not a number"},
        {"t_id,package\n1,6;5", "prop.csv:2: package: \"6;5\" is not ids;counts;values"},
        {"t_id,icon\n1,\"a", "prop.csv:2: a quote is never closed"},
        {"t_id,icon\n1,\"a\"b", "prop.csv:2: there is text after a closing quote"},
        {"t_id,icon\n1,\xE9", "prop.csv:2: icon: the text is not UTF-8"},
        {"t_id,icon\n1," + std::string(65536, 'x'), "prop.csv:2: icon: too long"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { PackTable("prop.csv", mistake.first); },
                    testing::ThrowsMessage<engine::ContentError>(testing::StartsWith(mistake.second)));
    }
    EXPECT_THROW(PackTable("props.csv", "t_id"), engine::ContentError);
}
