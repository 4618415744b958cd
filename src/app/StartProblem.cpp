#include "app/StartProblem.h"

#include <cctype>
#include <string_view>

#include "engine/device/FolderInUse.h"

namespace {

/// A failure's line, which begins in lower case and has no full stop, as a sentence.
std::string AsSentence(std::string line) {
    if (line.empty()) return line;
    line[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(line[0])));
    if (line.back() != '.' && line.back() != '!' && line.back() != '?') line += '.';
    return line;
}

/// A message box does not wrap its lines, and a long one runs off a small screen.
constexpr std::size_t LineWidth = 60;

/// Each paragraph broken at its blanks into lines of at most `LineWidth`, but for a word that is longer by itself.
std::string Wrapped(std::string_view text) {
    std::string wrapped;
    std::size_t lineStart = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
        const std::string_view word = text.substr(0, end);
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > LineWidth) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (wrapped.size() > lineStart) {
            wrapped += ' ';
        }
        wrapped += word;
        if (end < text.size() && text[end] == '\n') {
            wrapped += '\n';
            lineStart = wrapped.size();
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return wrapped;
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
    return Wrapped(text);
}
