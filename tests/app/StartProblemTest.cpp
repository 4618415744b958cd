/*
 * Checks the text shown to a player when the game cannot start: what happened, what to do, and the
 * data folder as the last paragraph. The text is broken into short lines, so Unwrapped first joins
 * them again and the expectations can look for whole sentences.
 */
#include <gmock/gmock.h>

#include "app/StartProblem.h"
#include "engine/device/FolderInUse.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

/// The text as one line a paragraph, as before the message box's lines were broken; each line is checked to fit.
std::string Unwrapped(const std::string& text) {
    std::string joined;
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\n') continue;
        const std::string line = text.substr(lineStart, at - lineStart);
        // A line may exceed 60 characters only when it is a single word, such as a long path,
        // which has no space to break at.
        EXPECT_TRUE(line.size() <= 60 || line.find(' ') == std::string::npos) << "too long: " << line;
        // A newline ends a paragraph when another follows or its own line is empty; otherwise it
        // becomes a space. So "a b\nc\n\nd" turns into "a b c\n\nd".
        const bool isParagraphEnd = at + 1 >= text.size() || text[at + 1] == '\n' || line.empty();
        joined += line;
        if (at < text.size()) joined += isParagraphEnd ? "\n" : " ";
        lineStart = at + 1;
    }
    return joined;
}

}  // namespace

TEST(StartProblem, TellsThePlayerWhatHappenedAndWhatToDoWithTheFolderAsADetail) {
    const engine::FolderInUse inUse("another game is already using the data folder /home/a/brak");
    const std::runtime_error unreadable("cannot make the data folder /home/a/brak: File exists");
    const std::string refused = Unwrapped(StartProblem(inUse, "/home/a/brak"));
    const std::string failed = Unwrapped(StartProblem(unreadable, "/home/a/brak"));

    EXPECT_THAT(refused, StartsWith("Brak is already running with this data folder."));
    EXPECT_THAT(refused, HasSubstr("Close that game, then start Brak again."));
    EXPECT_THAT(failed, StartsWith("Brak cannot start. Cannot make the data folder /home/a/brak: File exists.\n\n"));
    EXPECT_THAT(failed, HasSubstr("start Brak again"));
    for (const std::string& text : {refused, failed}) EXPECT_THAT(text, EndsWith("\n\nData folder: /home/a/brak"));

    // An empty folder name leaves the last paragraph out altogether.
    EXPECT_THAT(StartProblem(std::runtime_error("there is no home folder."), ""), Not(HasSubstr("Data folder")));
}
