#include "app/StartProblem.h"

#include <cctype>

#include "engine/device/FolderInUse.h"

namespace {

/// A failure's line, which begins in lower case and has no full stop, as a sentence.
std::string AsSentence(std::string line) {
    if (line.empty()) return line;
    line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    if (line.back() != '.' && line.back() != '!' && line.back() != '?') line += '.';
    return line;
}

}  // namespace

std::string StartProblem(const std::exception& failure, const std::string& dataFolder) {
    std::string text =
        dynamic_cast<const engine::FolderInUse*>(&failure)
            ? "Brak is already running with this data folder.\n\nClose that game, then start Brak again."
            : "Brak cannot start. " + AsSentence(failure.what()) +
                  "\n\nOnce that is put right, start Brak again. Should it go on happening, start it with another data "
                  "folder (--data-dir FOLDER), or install it again.";
    if (!dataFolder.empty()) text += "\n\nData folder: " + dataFolder;
    return text;
}
