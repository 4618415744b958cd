#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "data/tables/ColumnReader.h"

/// The half of a `Container` that does not depend on its row type.
class ContainerBase {
public:
    explicit ContainerBase(TableKey key) : key(key) {}
    ContainerBase(const ContainerBase&) = delete;
    virtual ~ContainerBase() = default;

    /// Replaces the rows. False when one failed: that is logged, and the rows before it stay.
    bool loadDataFromBin(DataInputStream& dis, int rowCount);

    /// For the player: nothing when the last load read every row, else what went wrong, naming the resource and the
    /// table. Also when the table was never loaded.
    std::optional<std::string> Damage() const;

    /// The resource that holds the tables.
    static constexpr std::string_view Resource = "Data/data";

    const TableKey key;
    bool isLoad = false;  ///< A load has begun.

protected:
    [[noreturn]] void FailOnSameKey(int id) const;

private:
    virtual void Clear() = 0;
    virtual void LoadRow(DataInputStream& dis) = 0;

    std::string damage;  ///< Of the last load; empty when it read every row.
    int rowsBefore = 0;  ///< The rows before the damage.
};

/// One config table. Rows are never freed: a reload puts new rows in place of the old ones and keeps those, so a
/// pointer to a row, such as `GameData`'s list of locked weapons, may be kept for as long as the process runs.
template <Bean Row>
class Container final : public ContainerBase {
public:
    Container() : ContainerBase(Row::Table) {}

    /// Nothing when there is no such row.
    const Row* GetBean(int id) const {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }

    // Readers see the rows as they were loaded; only the loader changes them.
    const std::deque<Row>& list = rows;           ///< In file order.
    const std::map<int, const Row*>& map = byId;  ///< The first row of each id.

private:
    void Clear() override {
        byId.clear();
        // Moving a deque moves none of its rows, and a deque of them never moves one either.
        if (!rows.empty()) replaced.push_back(std::exchange(rows, {}));
    }

    void LoadRow(DataInputStream& dis) override {
        Row read;
        LoadData(read, dis);
        const Row& row = rows.emplace_back(std::move(read));
        if (!byId.emplace(row.m_t_id, &row).second) FailOnSameKey(row.m_t_id);
    }

    std::deque<Row> rows;
    std::map<int, const Row*> byId;

    std::deque<std::deque<Row>> replaced;  ///< The rows of earlier loads.
};
