#pragma once

#include <string>
#include <string_view>

/// Loads every config table, as the launcher does.
void LoadShippedTables();
/// Replaces one table by the rows of a CSV text.
void LoadTable(const std::string& name, std::string_view csv);
