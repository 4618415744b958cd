// Makes one bundle of each folder it is given: "content/m_Hero" becomes "OUT/m_hero.aab", its name lowered as the
// loader lowers the names that it makes bundle names of. The files inside keep the paths they were written with, and
// are found by path without regard to case; a folder with two that differ only in case is refused.

#include <filesystem>

#include "engine/resources/Bundle.h"
#include "framework/core/StringExtension.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: pack_bundles OUT FOLDER...");
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        const auto folder = std::filesystem::canonical(argv[i]);
        engine::Bundle::Pack(folder, out / (StringExtension::toLower(folder.filename().string()) + ".aab"));
    }
} catch (const std::exception& error) {
    engine::Log::Problem("{}", error.what());
    return 1;
}
