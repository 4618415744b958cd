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

/// What every row is made of. A row belongs to its table and readers point at it, so copying one does not compile; only
/// the loader moves a row, into its table.
struct TableRow {
    TableRow() = default;
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;
    TableRow(TableRow&&) = default;
    TableRow& operator=(TableRow&&) = default;
};

/// The pattern of every table's row: a `Table` key, one field for each column, and `Columns`, which names them in file
/// order. The loader and the packer both work from that one list.
template <class Row>
concept Bean = std::derived_from<Row, TableRow> && std::convertible_to<decltype(Row::Table), TableKey> &&
    std::same_as<decltype(Row::m_t_id), int>;
