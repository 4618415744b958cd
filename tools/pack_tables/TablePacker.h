#pragma once

#include <string>
#include <string_view>

/// One table in the packed format, header included, from the text of its CSV file. The file's name says which table it
/// is. Throws a `ContentError` that names the file and the line.
std::string PackTable(const std::string& file, std::string_view csv);
