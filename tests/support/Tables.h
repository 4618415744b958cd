#pragma once

#include <string>
#include <string_view>

/// Loads every config table, as the launcher does.
void LoadShippedTables();
/// Replaces one table by the rows of a CSV text.
void LoadTable(const std::string& name, std::string_view csv);

/// A loaded row to change, as a table of other content would have it. The game itself only reads rows; they are
/// stored without `const`, so this is sound.
template <class Row>
Row& EditRow(const Row& row) {
    return const_cast<Row&>(row);
}
