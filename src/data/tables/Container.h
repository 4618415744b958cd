#pragma once

#include <deque>
#include <map>

#include "data/tables/ColumnReader.h"

/// The half of a `Container` that does not depend on its row type.
class ContainerBase {
public:
    explicit ContainerBase(TableKey key) : key(key) {}
    ContainerBase(const ContainerBase&) = delete;
    virtual ~ContainerBase() = default;

    /// Replaces the rows. False when one failed: that is logged, and the rows before it stay.
    bool loadDataFromBin(DataInputStream& dis, int rowCount);

    const TableKey key;

protected:
    [[noreturn]] void FailOnSameKey(int id) const;

private:
    virtual void Clear() = 0;
    virtual void LoadRow(DataInputStream& dis) = 0;
};

/// One config table. Its rows stay where they are from start-up on, so a pointer to one may be kept.
template <Bean Row>
class Container final : public ContainerBase {
public:
    Container() : ContainerBase(Row::Table) {}

    /// Nothing when there is no such row.
    const Row* GetBean(int id) const {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second;
    }

    const std::deque<Row>& getList() const { return list; }
    const std::map<int, const Row*>& getMap() const { return map; }

    std::deque<Row> list;           ///< In file order.
    std::map<int, const Row*> map;  ///< The first row of each id.

private:
    void Clear() override {
        map.clear();
        list.clear();
    }

    void LoadRow(DataInputStream& dis) override {
        Row read;
        LoadData(read, dis);
        const Row& row = list.emplace_back(std::move(read));
        if (!map.emplace(row.m_t_id, &row).second) FailOnSameKey(row.m_t_id);
    }
};
