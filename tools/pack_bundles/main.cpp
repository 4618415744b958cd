// Makes one bundle of each folder it is given: "content/m_Hero" becomes "OUT/m_hero.aab", its name folded as the
// loader folds the names it looks for.

#include <filesystem>

#include "engine/resources/Bundle.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw std::runtime_error("usage: pack_bundles OUT FOLDER...");
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (int i = 2; i < argc; ++i) {
        const auto folder = std::filesystem::canonical(argv[i]);
        engine::Bundle::Pack(folder, out / (engine::FoldCase(folder.filename().string()) + ".aab"));
    }
} catch (const std::exception& error) {
    engine::Log::Problem("{}", error.what());
    return 1;
}
