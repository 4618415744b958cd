/*
 * Runs a table's load row by row and remembers how it ended, so that Damage can later describe it
 * to the player. Row handling is left to the virtual Clear and LoadRow of the typed Container.
 */
#include "data/tables/Container.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

bool ContainerBase::loadDataFromBin(DataInputStream& dis, int rowCount) {
    isLoad = true;
    damage.clear();
    Clear();
    int row = 0;
    try {
        // Every row takes bytes, so a false count ends with the data.
        for (; row < rowCount; ++row) LoadRow(dis);
        return true;
    } catch (const DataError& error) {
        engine::Log::Error("import data error: DataError: {} in t_{}Bean.bytes", error.what(), key.name);
        // Here row counts the rows that succeeded: if the third of 10 fails, row is 2 and the text
        // says 3.
        damage = fmt::format("{} in its row {} of {}", error.what(), row + 1, rowCount);
        rowsBefore = row;
        return false;
    }
}

std::optional<std::string> ContainerBase::Damage() const {
    if (!isLoad) return fmt::format("{}: there is no table \"{}\"", Resource, key.name);
    if (damage.empty()) return {};
    return fmt::format("{}: the table \"{}\" is damaged ({}); the game goes on {}", Resource, key.name, damage,
                       rowsBefore == 0 ? "without it" : "with the rows before it");
}

void ContainerBase::FailOnSameKey(int id) const {
    engine::Log::Error("t_{}Container same key:{}", key.name, id);
    // A DataError, so that loadDataFromBin catches it and ends the load as for damaged data.
    throw DataError("repeated id");
}
