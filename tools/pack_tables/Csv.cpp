/*
 * Cuts CSV text into rows of cells in one pass, by taking pieces off the front of a view that the
 * helpers share by reference. `ParseCsv` skips blank lines and comments, and lets `TakeCell` read
 * one cell after another for as long as a comma follows. A quoted cell may hold commas and line
 * breaks, so a row can span several lines.
 */
#include "pack_tables/Csv.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

bool Eat(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Leaves the stop itself in `text` for the caller to eat; without a stop it takes all that is
// left.
std::string_view TakeUpTo(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeCell(std::string_view& text, const CsvRow& row) {
    while (Eat(text, " ") || Eat(text, "\t")) {}
    if (!Eat(text, "\"")) return std::string(engine::Trimmed(TakeUpTo(text, ",\n")));

    std::string cell;
    while (true) {
        cell += TakeUpTo(text, "\"");
        if (!Eat(text, "\"")) row.Fail("a quote is never closed");
        // A doubled quote stands for one, and a single one ends the cell: `"a ""b"""` gives `a
        // "b"`.
        if (!Eat(text, "\"")) break;
        cell += '"';
    }
    if (!engine::Trimmed(TakeUpTo(text, ",\n")).empty()) row.Fail("there is text after a closing quote");
    return cell;
}

}  // namespace

void CsvRow::Fail(std::string_view why) const { throw engine::ContentError(fmt::format("{}: {}", place, why)); }

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& file) {
    Eat(text, "\uFEFF");  // Spreadsheets like to start with one.
    std::vector<CsvRow> rows;
    std::ptrdiff_t line = 1;
    while (!text.empty()) {
        const char* start = text.data();
        // Looked at only where a row starts, so a blank line or a `#` inside a quoted cell remains
        // data.
        const std::string_view content = engine::Trimmed(text.substr(0, text.find('\n')));
        if (content.empty() || content.starts_with('#')) {
            TakeUpTo(text, "\n");
        } else {
            CsvRow& row = rows.emplace_back(CsvRow{.place = fmt::format("{}:{}", file, line)});
            do {
                row.cells.push_back(TakeCell(text, row));
            } while (Eat(text, ","));
        }
        Eat(text, "\n");
        // Counts the breaks in all that was consumed: after a row with two of them inside quotes,
        // the next row is three lines further on.
        line += std::count(start, text.data(), '\n');
    }
    return rows;
}
