#include "engine/scene/Layers.h"

#include <array>

#include "engine/resources/Assets.h"

namespace engine::Layers {
namespace {

constexpr int LayerCount = 32;

struct Table {
    std::map<std::string, int, std::less<>> numbers;
    std::array<LayerMask, LayerCount> met{};

    int NumberOf(const std::string& name, const Json& place) const {
        const auto found = numbers.find(name);
        if (found == numbers.end()) place.Fail("unknown layer \"" + name + "\"");
        return found->second;
    }

    static Table FromJson(const Json& json) {
        Table table;
        for (const auto& [name, number] : json["layers"].Members()) {
            if (number.Int() < 0 || number.Int() >= LayerCount) number.Fail("a layer is a number from 0 to 31");
            table.numbers[name] = number.Int();
        }
        for (const auto& [name, others] : json["meets"].Members()) {
            for (const Json& other : others.Items()) {
                const int a = table.NumberOf(name, others);
                const int b = table.NumberOf(other.Text(), other);
                table.met[a] |= MaskOf(b);
                table.met[b] |= MaskOf(a);
            }
        }
        return table;
    }
};

const Table& TheTable() {
    static const Asset<Table> table = Assets::Load<Table>("Settings/layers");
    if (!table) throw ContentError("the resource Settings/layers.json is missing from " + Resources::Folder());
    return *table;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
    const auto found = TheTable().numbers.find(name);
    return found == TheTable().numbers.end() ? std::nullopt : std::optional(found->second);
}

int Read(const Json& name) { return TheTable().NumberOf(name.Text(), name); }

LayerMask MetBy(int layer) { return TheTable().met.at(layer); }

}  // namespace engine::Layers
