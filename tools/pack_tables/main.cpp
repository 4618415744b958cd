// Packs the CSV files of the config tables into the one resource that the game reads.

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/core/Files.h"
#include "pack_tables/TablePacker.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: pack_tables OUTPUT TABLE.csv...");

    std::string packed;
    for (int i = 2; i < argc; ++i) {
        const auto csv = engine::ReadFile(argv[i]);
        if (!csv) throw std::runtime_error(std::string("cannot read ") + argv[i]);
        packed += PackTable(argv[i], *csv);
    }
    if (!engine::WriteFile(argv[1], packed)) throw std::runtime_error(std::string("cannot write ") + argv[1]);
} catch (const std::runtime_error& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
