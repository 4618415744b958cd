/*
 * Reads and writes whole files in binary mode, so that no line endings are translated, and reports
 * failure through the result without throwing file errors.
 */
#include "engine/core/Files.h"

#include <filesystem>
#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // Fails if fewer bytes arrive than the size promised. An empty file gives an empty string, not
    // nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), shownByTheWrite);
    std::ofstream file(path, std::ios::binary);
    // Flushing first lets an error in writing buffered bytes show in the result.
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush().good();
}

}  // namespace engine
