#pragma once

#include "data/tables/Bean.h"
#include "data/tables/DataInputStream.h"

/// Fills each column that a row names, with the read that suits its type.
class ColumnReader {
public:
    explicit ColumnReader(DataInputStream& dis) : dis(dis) {}

    ColumnReader& operator()(std::string_view /*name*/, auto& field) {
        ReadInto(field);
        return *this;
    }

private:
    void ReadInto(int& field) { field = dis.ReadInt(); }
    void ReadInto(float& field) { field = dis.ReadFloat(); }
    void ReadInto(std::string& field) { field = dis.ReadUTF(); }
    void ReadInto(std::vector<int>& field) { field = dis.ReadListInt(); }
    void ReadInto(std::vector<float>& field) { field = dis.ReadListFloat(); }
    void ReadInto(PropValue& field) { field = dis.ReadPropValue(); }

    DataInputStream& dis;
};

/// Reads the columns of one row, in file order.
void LoadData(Bean auto& row, DataInputStream& dis) {
    ColumnReader reader(dis);
    row.Columns(reader);
}
