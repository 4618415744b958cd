#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What a table is called: in content/tables and the log, and in the packed resource.
struct TableKey {
    std::string_view name;
    std::int32_t id;
};

/// A reward, as three lists that run side by side.
struct PropValue {
    std::vector<int> ids;
    std::vector<std::string> count;
    std::vector<std::string> value;
};

/// The pattern of every table's row: a `Table` key, one field for each column, and `Columns`, which names them in file
/// order. The loader and the packer both work from that one list.
template <class Row>
concept Bean = std::convertible_to<decltype(Row::Table), TableKey> && std::same_as<decltype(Row::m_t_id), int>;
