/*
 * Looks records up by a linear search in which the first match wins.
 */
#include "data/tags/DataComponent.h"

#include <algorithm>

int DataComponent::GetIntData(int id) const {
    const auto found = std::ranges::find(datas, id, &Data::id);
    return found == datas.end() ? -1 : found->value1;
}

double DataComponent::GetFloatData(int id) const {
    const auto found = std::ranges::find(datas, id, &Data::id);
    return found == datas.end() ? -1 : found->value2;
}

DataComponent::Data& DataComponent::FindOrAdd(int id) {
    const auto found = std::ranges::find(datas, id, &Data::id);
    // Adding can move the whole vector, so the reference holds only until the next addition.
    return found == datas.end() ? datas.emplace_back(Data{.id = id}) : *found;
}
