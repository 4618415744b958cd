#include "data/tables/Container.h"

#include "engine/core/Log.h"

bool ContainerBase::loadDataFromBin(DataInputStream& dis, int rowCount) {
    Clear();
    try {
        // Every row takes bytes, so a false count ends with the data.
        for (int row = 0; row < rowCount; ++row) LoadRow(dis);
        return true;
    } catch (const DataError& error) {
        engine::Log::Error("import data error: DataError: {} in t_{}Bean.bytes", error.what(), key.name);
        return false;
    }
}

void ContainerBase::FailOnSameKey(int id) const {
    engine::Log::Error("t_{}Container same key:{}", key.name, id);
    throw DataError("repeated id");
}
