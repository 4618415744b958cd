// Writes a header for each exported component of the UI packages: generate_bindings CONTENT_FOLDER OUTPUT_FOLDER

#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "Binding.h"
#include "engine/core/Files.h"
#include "engine/resources/Includes.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

/// The text of each header, by file name.
using Headers = std::map<std::string, std::string>;

// Adds the header of this object if it is exported, then goes down into its `item` and its
// children, so an exported component is found at whatever depth these two reach.
void Collect(const Json& object, Headers& headers) {
    if (const Json* name = object.Find("export")) {
        const Binding binding(object);
        // `emplace` keeps the header that came first. A component included in two places makes the
        // same text twice and passes; two different ones under one name would overwrite each
        // other, so they are refused.
        const auto [known, isNew] = headers.emplace(binding.FileName(), binding.Header());
        if (!isNew && known->second != binding.Header())
            name->Fail(fmt::format("\"{}\" is exported twice, with different parts", name->Text()));
    }
    if (const Json* item = object.Find("item")) Collect(ResolveIncludes(*item), headers);
    if (const Json* children = object.Find("children"))
        for (const Json& child : children->Items()) Collect(child, headers);
}

/// Unchanged headers keep their dates, so that what includes them is not compiled again.
void Update(const std::filesystem::path& folder, const Headers& headers) {
    std::filesystem::create_directories(folder);
    // The folder belongs to this tool: what has no entry in `headers` is deleted, so that code
    // cannot go on including the binding of a component that is gone. Keep nothing written by hand
    // there.
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (!headers.contains(file.path().filename())) std::filesystem::remove(file);
    for (const auto& [name, text] : headers)
        if (ReadFile(folder / name) != text && !WriteFile(folder / name, text))
            throw std::runtime_error("cannot write " + (folder / name).string());
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 3) throw std::runtime_error("usage: generate_bindings CONTENT_FOLDER OUTPUT_FOLDER");
    Resources::Open(arguments[1]);
    Headers headers;
    for (const std::string& path : Resources::List("UI/"))
        if (path.ends_with(".json")) Collect(ResolveIncludes(Json::Parse(*Resources::Read(path), path)), headers);
    // Comes after the whole collection, so an error in the content leaves the old headers as they
    // were.
    Update(arguments[2], headers);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
