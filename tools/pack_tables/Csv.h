#pragma once

#include <string>
#include <string_view>
#include <vector>

/// One record of a CSV file.
struct CsvRow {
    std::vector<std::string> cells;
    std::string place;  ///< Such as "weapon.csv:7".

    /// Throws a `ContentError` that names the place.
    [[noreturn]] void Fail(std::string_view why) const;
};

/// The records of a text, without its blank lines and comments. docs/formats/tables.md has the rules.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& file);
