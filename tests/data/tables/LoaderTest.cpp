/*
 * Feeds table data, mostly spelled out in hexadecimal, to the table loader and to the stream it
 * reads from, and checks rows, log lines and failures. The fixture makes a new manager for each
 * load, so that no rows are left from the one before. The cases go from sound rows through damaged
 * headers, cut rows and repeated ids to the shipped resource, cut at each length and with each
 * byte flipped in turn. The stream tests at the end need no fixture and cover reads, failure texts
 * and the two ways of decoding UTF-8.
 */
#include <fmt/core.h>

#include "data/tables/GameDataManagerExtension.h"
#include "data/tables/SpareRecords.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

/// From hexadecimal digits; blanks are for the eye.
std::string Bytes(std::string hex) {
    std::erase(hex, ' ');
    std::string bytes;
    // Two digits make one byte, so "FF41" gives FF and the letter A. The digits must be even in
    // number, or the last one would become a byte by itself.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Reads the list and not the lookup by id, so repeated ids show up, in the order of the file.
template <class Row>
std::vector<int> Ids(const Container<Row>& table) {
    std::vector<int> ids;
    for (const Row& row : table.list) ids.push_back(row.m_t_id);
    return ids;
}

// Catches `DataError` alone; an exception of another type passes through and fails the test.
template <class Read>
std::string FailureOf(Read read) {
    try {
        read();
        return "none";
    } catch (const DataError& error) {
        return error.what();
    }
}

class LoaderTest : public EngineTest {
protected:
    /// A `zone` row of 18 bytes, with no name.
    static std::string Zone(int id) { return fmt::format("{:08X} 0000000A 0000 00000001 00000000", id); }

    int RowCount() {
        int rows = 0;
        tables->ForEachContainer([&rows](const auto& table) { rows += static_cast<int>(table.list.size()); });
        return rows;
    }

    // `emplace` destroys the manager of the last load first. Pointers to its rows, such as those
    // from `GetBean`, are invalid after this.
    void LoadAnew(std::string_view bytes) { tables.emplace().loadAll(bytes); }

    // Empty until the first `LoadAnew`, which has to come before any use.
    std::optional<GameDataManager> tables;
};

TEST_F(LoaderTest, ReadsEveryEncodingFromBytesWrittenByHand) {
    // Each table starts with its id, its length in bytes and its number of rows, four bytes each
    // with the highest first. Texts and lists carry a length of two bytes in front.
    LoadAnew(
        Bytes("713F45A6 00000045 00000001"                                  // prop
              "00000007 FFFFFFFE 00000003 00000004 0003 E7BBBF"             // t_id, name, type, type1, icon
              "0002 3FC00000 C1200000  0000  00000005 00000006"             // values, stringValues, desc, useType
              "0001 00000100  0001 00000006 0001 0002 3130 0000"            // buff, package
              "27F14135 0000000C 00000001 00000009 0002 6869 0002 FF41"));  // language

    const t_propBean* prop = tables->t_propContainer.GetBean(7);
    ASSERT_TRUE(prop);
    EXPECT_THAT((std::array{prop->m_name, prop->m_type, prop->m_type1, prop->m_desc, prop->m_useType}),
                ElementsAre(-2, 3, 4, 5, 6));
    EXPECT_EQ(prop->m_icon, "绿");
    EXPECT_THAT(prop->m_values, ElementsAre(1.5f, -10.0f));
    EXPECT_THAT(prop->m_buff, ElementsAre(256));
    // A reward is three lists in a row: ids, counts as text, and values. Here they are 6, "10" and
    // an empty list.
    EXPECT_THAT(prop->m_package.ids, ElementsAre(6));
    EXPECT_THAT(prop->m_package.count, ElementsAre("10"));
    EXPECT_FALSE(tables->t_propContainer.GetBean(8));

    // The byte FF cannot occur in UTF-8, so it is replaced by U+FFFD and the A after it is kept.
    // The text comes from the second column until the language is set to "en".
    EXPECT_EQ(GameDataManagerExtension::getLanguage(*tables, 9), "\uFFFDA");
    GameDataManagerExtension::curLaung = "en";
    EXPECT_EQ(GameDataManagerExtension::getLanguage(*tables, 9), "hi");
}

TEST_F(LoaderTest, FindsItsWayPastOddAndDamagedTables) {
    const std::string zone1 = "438B9673 00000012 00000001" + Zone(1);
    // A sound zone table follows most of the odd ones, so a 1 among the zones shows that the
    // loader found the next header. The length FFFFFFF4 is -12, just the size of a header:
    // skipping by it as it stands would lead back to the same header again and again. A table that
    // comes twice is replaced by its second copy, and rows before a cut are kept.
    const struct {
        const char* what;
        std::string hex;
        std::vector<int> zones;
    } cases[] = {
        {"nothing", "", {}},
        {"an unknown table", "00000000 00000005 00000001 0102030405" + zone1, {1}},
        {"an unknown table of negative length", "12345678 FFFFFFF4 00000001" + zone1, {1}},
        {"an unknown table longer than the data", "12345678 7FFFFFFF 00000001" + zone1, {}},
        {"a table twice", zone1 + "438B9673 00000012 00000001" + Zone(2), {2}},
        {"a header cut off", zone1 + "438B9673 00000012 0000", {1}},
        {"a row cut off", "438B9673 00000024 00000002" + Zone(1) + "00000002 00", {1}},
        {"a huge row count", "438B9673 00000012 7FFFFFFF" + Zone(1), {1}},
        {"a negative row count", "438B9673 00000000 FFFFFFFF", {}},
        {"a wrong length on sound rows", "75053C4B 00000999 00000001 00000002 00000000 0000" + zone1, {1}},
        {"a failed table of negative length", "75053C4B FFFFFFF4 00000063" + zone1, {1}},
    };
    for (const auto& [what, hex, zones] : cases) {
        LoadAnew(Bytes(hex));
        EXPECT_EQ(Ids(tables->t_zoneContainer), zones) << what;
    }
}

TEST_F(LoaderTest, ARepeatedIdEndsOnlyItsOwnTable) {
    // The length 48 is 72 bytes, four rows of 18. Reading stops at the second 7, which stays in
    // the list while 8 is not read, and the next table is still found behind it.
    LoadAnew(Bytes("438B9673 00000048 00000004" + Zone(1) + Zone(7) + Zone(7) + Zone(8) +
                   "75053C4B 0000000A 00000001 00000002 40400000 0000"));

    EXPECT_THAT(Ids(tables->t_zoneContainer), ElementsAre(1, 7, 7));
    // The lookup keeps the first of the two rows with the same id.
    EXPECT_EQ(tables->t_zoneContainer.GetBean(7), &tables->t_zoneContainer.list[1]);
    EXPECT_EQ(tables->t_anythingContainer.GetBean(2)->m_value, 3);
    EXPECT_THAT(
        log, ElementsAre("t_zoneContainer same key:7", testing::MatchesRegex("import data error: .*t_zoneBean.bytes")));
}

TEST_F(LoaderTest, TellsThePlayerOfEachTableThatIsNotWhole) {
    // Three rows of 18 bytes make the length 36, which is 54. Taking four digits off the end later
    // removes two bytes of the third row.
    const std::string zones = "438B9673 00000036 00000003" + Zone(1) + Zone(2) + Zone(3);
    const struct {
        const char* what;
        std::string hex;
        std::vector<std::string> told;  ///< Of the tables "zone" and "level", and of the whole.
    } cases[] = {
        {"nothing", "", {"Data/data holds no table"}},
        {"whole", zones, {R"(Data/data: there is no table "level")"}},
        {"a row cut off",
         zones.substr(0, zones.size() - 4),
         {R"(Data/data: there is no table "level")",
          R"(Data/data: the table "zone" is damaged (end of data in its row 3 of 3); the game goes on with the rows)"
          " before it"}},
        {"the first row cut off",
         "438B9673 00000012 00000001 00000001",
         {R"(Data/data: there is no table "level")",
          R"(Data/data: the table "zone" is damaged (end of data in its row 1 of 1); the game goes on without it)"}},
        {"a repeated id",
         "438B9673 00000024 00000002" + Zone(4) + Zone(4),
         {R"(Data/data: there is no table "level")",
          R"(Data/data: the table "zone" is damaged (repeated id in its row 2 of 2); the game goes on with the rows)"
          " before it"}},
    };
    for (const auto& [what, hex, told] : cases) {
        LoadAnew(Bytes(hex));
        std::vector<std::string> lines = tables->Damage();
        // Every table missing from these small files gets a line of its own, so only those about
        // "zone", "level" and the whole are compared.
        std::erase_if(lines, [](const std::string& line) {
            return line.find("\"zone\"") == line.npos && line.find("\"level\"") == line.npos &&
                   !line.ends_with("holds no table");
        });
        EXPECT_EQ(lines, told) << what;
    }
}

TEST_F(LoaderTest, SurvivesTheShippedResourceCutAtEveryLengthAndWithBytesFlipped) {
    const std::string whole = engine::Resources::Read("Data/data").value();
    LoadAnew(whole);
    const int allRows = RowCount();
    ASSERT_GT(allRows, 0);
    // The shipped data must load without a message; otherwise the counts below would be measured
    // against a faulty start.
    ASSERT_THAT(log, testing::IsEmpty());

    for (std::size_t at = 0; at < whole.size(); ++at) {
        // On the heap at its exact size, so that the sanitizer sees any read past the end.
        const std::vector<char> cut(whole.begin(), whole.begin() + at);
        LoadAnew({cut.data(), cut.size()});
        ASSERT_LE(RowCount(), allRows) << "cut at " << at;

        std::vector<char> flipped(whole.begin(), whole.end());
        // Every third byte keeps its top bit and has the other seven flipped; the rest have all
        // eight flipped. So 00 becomes 7F or FF, which makes a length or count huge in one case
        // and negative in the other.
        flipped[at] ^= at % 3 == 0 ? '\x7F' : '\xFF';
        LoadAnew({flipped.data(), flipped.size()});
        // The shortest possible row is a language row with two empty texts: 4 + 2 + 2 = 8 bytes.
        // More rows than an eighth of the size cannot have come from the data.
        ASSERT_LE(RowCount(), std::ssize(whole) / 8) << "flipped at " << at;
    }
}

TEST(DataInputStream, ReadsTheTypesThatNoTableUses) {
    const std::string bytes = Bytes(
        "02 FF FFFE 4E2D FFFFFFFFFFFFFFFD 4004000000000000 0001 0000000100000000 0002 00 01"
        "0001 61 00000002 00000003  00000005  E9 0D 0A 62");
    DataInputStream dis(bytes);
    // The byte is 02: a boolean does not need to be exactly 1 to be true.
    EXPECT_TRUE(dis.ReadBoolean());
    // Marking here lets the same FF be read twice, as 255 without a sign and as -1 with one.
    dis.Mark();
    EXPECT_EQ(dis.ReadUnsignedByte(), 255);
    dis.Reset();
    EXPECT_EQ(dis.ReadByte(), -1);
    EXPECT_EQ(dis.ReadShort(), -2);
    EXPECT_EQ(dis.ReadChar(), u'中');
    EXPECT_EQ(dis.ReadLong(), -3);
    EXPECT_EQ(dis.ReadDouble(), 2.5);
    EXPECT_THAT(dis.ReadListLong(), ElementsAre(std::int64_t{1} << 32));
    EXPECT_THAT(dis.ReadListBool(), ElementsAre(false, true));
    EXPECT_THAT(ReadSmallLevelItem(dis), testing::FieldsAre("a", 2, 3));
    EXPECT_EQ(Readt_SkillBuff(dis), t_SkillBuff::blood);
    // A line is read byte by byte, so E9 alone becomes é, which it would not be in UTF-8. The line
    // ends at 0A, and the 0D before it stays in the text.
    EXPECT_EQ(dis.ReadLine(), "é\r");
    EXPECT_EQ(dis.ReadLine(), "b");
    EXPECT_EQ(dis.ReadLine(), std::nullopt);
    EXPECT_EQ(dis.Read(), -1);
    // At the end of the data `Skip` returns what it really skipped, while `SkipBytes` returns the
    // number asked for.
    EXPECT_EQ(dis.Skip(3), 0);
    EXPECT_EQ(dis.SkipBytes(3), 3);
}

TEST(DataInputStream, SaysWhyABlockReadFailed) {
    DataInputStream dis("abcde");
    std::string buffer = "....";
    dis.ReadFully(buffer, 1, 2);
    EXPECT_EQ(buffer, ".ab.");
    // Two bytes from position 3 would need a buffer of five, and this one has four.
    EXPECT_EQ(FailureOf([&] { dis.ReadFully(buffer, 3, 2); }), "index out of range");
    EXPECT_EQ(FailureOf([&] { dis.ReadFully({}, 0, 1); }), "buffer is null");
    // Only "cde" is left, one byte less than the buffer holds.
    EXPECT_EQ(FailureOf([&] { dis.ReadFully(buffer); }), "end of data");
    dis.Close();
    // The same call as before `Close`, with another failure: the stream is checked before the
    // buffer.
    EXPECT_EQ(FailureOf([&] { dis.ReadFully({}, 0, 1); }), "Stream is null");
}

TEST(DataInputStream, RepairsOrRejectsBrokenUtf8) {
    // A sequence that begins well but breaks off gives one replacement, and the A after it
    // survives. Bytes that cannot form a character, as in C080 or the surrogate EDA080, are
    // replaced one by one.
    for (const auto& [hex, text] : {std::pair{"F09F9880", "😀"},
                                    {"E4B8 41", "\uFFFDA"},
                                    {"C080", "\uFFFD\uFFFD"},
                                    {"EDA080", "\uFFFD\uFFFD\uFFFD"},
                                    {"41 F09F", "A\uFFFD"}}) {
        const std::string bytes = Bytes(hex);
        EXPECT_EQ(DataInputStream(bytes).DecodeUTF(static_cast<int>(bytes.size())), text) << hex;
    }

    EXPECT_EQ(DataInputStream::ConvertUTF8WithBuf("aé中"), u"aé中");
    // This decoder throws instead of repairing. A bad or missing second byte after C3 gives the
    // same code, but with E4B8 a missing third byte and a wrong one have different codes.
    for (const auto& [hex, failure] :
         {std::pair{"C3", "K0062"}, {"C341", "K0062"}, {"E4B8", "K0063"}, {"E4B841", "K0064"}, {"F0", "K0065"}})
        EXPECT_EQ(FailureOf([hex = hex] { DataInputStream::ConvertUTF8WithBuf(Bytes(hex)); }), failure);
}

}  // namespace
