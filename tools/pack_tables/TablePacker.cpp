/*
 * Turns the CSV text of one table into the bytes of its packed form. The file's name selects a row
 * type, and that type's `Columns` then drives everything: `ColumnNames` visits it to learn which
 * headers are allowed, and a `RowPacker` visits it once for each row to write the cells. The
 * result is the table's id, the size of the body in bytes and the number of rows, followed by the
 * rows. Errors are thrown through the `CsvRow` concerned, so that they name its place.
 */
#include "pack_tables/TablePacker.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <set>

#include "data/tables/GameDataManager.h"
#include "data/tables/Utf8.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "pack_tables/Csv.h"

namespace {

// Most significant byte first, in as many bytes as the type has: 258 as a `std::uint16_t` becomes
// 01 02. The type of the argument thus decides the format, which is why callers cast.
template <class Integer>
std::string BigEndian(Integer value) {
    std::string bytes;
    for (int shift = 8 * (sizeof value - 1); shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

/// Visits a record's columns and packs the cells that one CSV row has for them. A field only lends its type.
class RowPacker {
public:
    RowPacker(const CsvRow& header, const CsvRow& row) : header(header), row(row) {}

    // The bytes follow the order in which `Columns` visits the fields, whatever the order in the
    // CSV file. A column that the header leaves out gets an index past the end of the row, and is
    // packed as an empty cell: zero, or a length of zero.
    RowPacker& operator()(std::string_view name, const auto& field) {
        column = name;
        const std::size_t index = std::ranges::find(header.cells, name) - header.cells.begin();
        Pack(index < row.cells.size() ? row.cells[index] : std::string(), field);
        return *this;
    }

    std::string bytes;

private:
    [[noreturn]] void Fail(std::string_view why) const { row.Fail(fmt::format("{}: {}", column, why)); }

    template <class Number>
    Number Parse(const std::string& cell, std::string_view kind) const {
        if (cell.empty()) return 0;
        const auto number = engine::ParseNumber<Number>(cell);
        if (!number || !std::isfinite(*number)) Fail(fmt::format("\"{}\" is not {}", cell, kind));
        return *number;
    }

    // The length takes 16 bits. It counts bytes for a text and elements for a list.
    void PackLength(std::size_t length) {
        if (length > UINT16_MAX) Fail("too long: the most is 65535");
        bytes += BigEndian(static_cast<std::uint16_t>(length));
    }

    void Pack(const std::string& cell, int) { bytes += BigEndian(Parse<int>(cell, "a 32-bit whole number")); }
    // Writes the bits of the float, not its rounded value: 1 becomes 3F 80 00 00.
    void Pack(const std::string& cell, float) {
        bytes += BigEndian(std::bit_cast<int>(Parse<float>(cell, "a number")));
    }

    void Pack(const std::string& cell, const std::string&) {
        if (Utf8::Repaired(cell) != cell) Fail("the text is not UTF-8");
        PackLength(cell.size());
        bytes += cell;
    }

    // An empty cell is a list of none, not of one empty piece. For integers, "3|5" becomes the
    // length 00 02 and then two numbers of four bytes each.
    template <class Element>
    void Pack(const std::string& cell, const std::vector<Element>&) {
        const auto pieces = cell.empty() ? std::vector<std::string>() : engine::Split(cell, '|');
        PackLength(pieces.size());
        for (const std::string& piece : pieces) Pack(piece, Element());
    }

    // An empty cell counts as three empty lists. Otherwise both semicolons must be there, even
    // around an empty part.
    void Pack(const std::string& cell, const PropValue& field) {
        const auto lists = engine::Split(cell.empty() ? ";;" : cell, ';');
        if (lists.size() != 3) Fail(fmt::format("\"{}\" is not ids;counts;values", cell));
        Pack(lists[0], field.ids);
        Pack(lists[1], field.count);
        Pack(lists[2], field.value);
    }

    const CsvRow& header;
    const CsvRow& row;
    std::string_view column;
};

struct ColumnNames {
    std::vector<std::string_view> names;

    ColumnNames& operator()(std::string_view name, const auto& /*field*/) {
        names.push_back(name);
        return *this;
    }
};

void CheckHeader(const CsvRow& header, const std::vector<std::string_view>& known) {
    for (const std::string& name : header.cells) {
        if (std::ranges::count(known, name) == 0)
            header.Fail(fmt::format("unknown column \"{}\"; there are {}", name, fmt::join(known, ", ")));
        if (std::ranges::count(header.cells, name) > 1) header.Fail(fmt::format("column \"{}\" comes twice", name));
    }
    // The other columns may be left out, but without this one the rows would all get the id 0.
    if (std::ranges::count(header.cells, "t_id") == 0) header.Fail("the column t_id is missing");
}

template <Bean Row>
std::string PackRows(const CsvRow& header, std::span<const CsvRow> rows) {
    ColumnNames columns;
    Row().Columns(columns);
    CheckHeader(header, columns.names);

    std::string body;
    std::set<int> ids;
    for (const CsvRow& row : rows) {
        // `RowPacker` takes a cell beyond the end of a row for an empty one, so a short row would
        // otherwise be filled up with zeros unnoticed.
        if (row.cells.size() != header.cells.size())
            row.Fail(fmt::format("{} cells for {} columns", row.cells.size(), header.cells.size()));
        RowPacker packer(header, row);
        Row().Columns(packer);
        // Reads the id back from the first four bytes of the packed row, which relies on `Columns`
        // visiting t_id before the other fields.
        const int id = DataInputStream(packer.bytes).ReadInt();
        if (!ids.insert(id).second) row.Fail(fmt::format("t_id {} comes twice", id));
        body += packer.bytes;
    }
    return BigEndian(Row::Table.id) + BigEndian(static_cast<int>(body.size())) +
           BigEndian(static_cast<int>(rows.size())) + body;
}

}  // namespace

std::string PackTable(const std::string& file, std::string_view csv) {
    const std::vector<CsvRow> rows = ParseCsv(csv, file);
    if (rows.empty()) throw engine::ContentError(file + ": the line with the column names is missing");

    const std::string name = std::filesystem::path(file).stem();
    std::string packed;
    // Visits the containers only for their row types; the manager is a temporary one.
    GameDataManager().ForEachContainer([&]<class Row>(const Container<Row>&) {
        if (Row::Table.name == name) packed = PackRows<Row>(rows.front(), std::span(rows).subspan(1));
    });
    // A table without rows still has its header, so empty text can only mean that no name matched.
    if (packed.empty()) throw engine::ContentError(file + ": there is no table of that name");
    return packed;
}
