/*
 * Reads the layer settings into a table on first use and answers questions about names, numbers
 * and collision masks from it. Reading goes in two passes, since the pairs in "meets" are given by
 * names that "layers" must have defined first. `Find` returns nothing for an unknown name, while
 * `Read` fails with the place in the content.
 */
#include "engine/scene/Layers.h"

#include <array>

#include "engine/resources/Assets.h"

namespace engine::Layers {
namespace {

constexpr int LayerCount = 32;

struct Table {
    static constexpr const char* File = "Settings/layers.json";

    std::map<std::string, int, std::less<>> numbers;
    std::map<int, std::string> names;  ///< In the order of their numbers, for messages.
    std::array<LayerMask, LayerCount> met{};

    int NumberOf(const std::string& name, const Json& place) const {
        const auto found = numbers.find(name);
        if (found != numbers.end()) return found->second;
        std::string known;
        for (const auto& [number, other] : names) known += (known.empty() ? "" : ", ") + other;
        // The known names are listed in the message so that a misspelling is easy to spot. `Fail`
        // must not return, since no number follows it.
        place.Fail("unknown layer \"" + name + "\" (" + File + " names " + (known.empty() ? "none" : known) + ")");
    }

    static Table FromJson(const Json& json) {
        Table table;
        for (const auto& [name, number] : json["layers"].Members()) {
            if (number.Int() < 0 || number.Int() >= LayerCount) number.Fail("a layer is a number from 0 to 31");
            // Two names may share a number: both are then found, but messages show the one read
            // last.
            table.numbers[name] = number.Int();
            table.names[number.Int()] = name;
        }
        for (const auto& [name, others] : json["meets"].Members()) {
            for (const Json& other : others.Items()) {
                const int a = table.NumberOf(name, others);
                const int b = table.NumberOf(other.Text(), other);
                // Each pair is entered from both sides, so content need name it just once. If
                // layer 3 lists layer 5, `met[3]` gains 32 and `met[5]` gains 8.
                table.met[a] |= MaskOf(b);
                table.met[b] |= MaskOf(a);
            }
        }
        return table;
    }
};

const Table& TheTable() {
    static const Asset<Table> table = Assets::Load<Table>("Settings/layers");
    if (!table)
        throw ContentError(std::string("the resource ") + Table::File + " is missing from " + Resources::Folder());
    return *table;
}

}  // namespace

std::optional<int> Find(std::string_view name) {
    const auto found = TheTable().numbers.find(name);
    return found == TheTable().numbers.end() ? std::nullopt : std::optional(found->second);
}

int Read(const Json& name) { return TheTable().NumberOf(name.Text(), name); }

// `at` throws `std::out_of_range` for a layer outside 0 to 31.
LayerMask MetBy(int layer) { return TheTable().met.at(layer); }

}  // namespace engine::Layers
