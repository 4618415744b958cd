// Makes a sound's clip from its recipe, and with "template" also the template that plays it.

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "Recipe.h"
#include "engine/core/Files.h"

namespace {

// Turns a failed write into an exception, so that main reports it and exits with a failure code.
void Write(const std::string& path, std::string_view bytes) {
    if (!engine::WriteFile(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

// The recipe is read, parsed and rendered before anything is written, so a recipe that throws
// leaves no new clip. The template comes last, once its clip exists, and refers to it by name
// without folder or extension.
void Synthesise(const std::string& recipeFile, const std::string& folder, const std::string& name, bool isTemplate) {
    const auto text = engine::ReadFile(recipeFile);
    if (!text) throw std::runtime_error(recipeFile + ": cannot be read");
    const std::string path = folder + "/" + name;
    Write(path + ".wav", engine::Read<Recipe>(engine::Json::Parse(*text, recipeFile)).ToWav());
    if (isTemplate) Write(path + ".json", R"({"components": {"AudioSource": {"clip": ")" + name + "\"}}}\n");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // argv[4] is read only when the count fits; any other count leaves the kind empty, which
        // ends in the usage message.
        const std::string_view kind = argc == 5 ? argv[4] : "";
        if (kind != "clip" && kind != "template")
            throw std::runtime_error("usage: synth RECIPE RESOURCE_FOLDER RESOURCE_NAME clip|template");
        Synthesise(argv[1], argv[2], argv[3], kind == "template");
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
