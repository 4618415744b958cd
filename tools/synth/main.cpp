// Makes a sound's clip, and the template that plays it, from its recipe.

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "Recipe.h"
#include "engine/core/Files.h"

namespace {

void Write(const std::string& path, std::string_view bytes) {
    if (!engine::WriteFile(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

void Synthesise(const std::string& recipeFile, const std::string& folder, const std::string& name) {
    const auto text = engine::ReadFile(recipeFile);
    if (!text) throw std::runtime_error(recipeFile + ": cannot be read");
    const std::string path = folder + "/" + name;
    Write(path + ".wav", engine::Read<Recipe>(engine::Json::Parse(*text, recipeFile)).ToWav());
    Write(path + ".json", R"({"components": {"AudioSource": {"clip": ")" + name + "\"}}}\n");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: synth RECIPE RESOURCE_FOLDER RESOURCE_NAME");
        Synthesise(argv[1], argv[2], argv[3]);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
