#include <gmock/gmock.h>

#include "app/StartProblem.h"
#include "engine/device/FolderInUse.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(StartProblem, TellsThePlayerWhatHappenedAndWhatToDoWithTheFolderAsADetail) {
    const engine::FolderInUse inUse("another game is already using the data folder /home/a/brak");
    const std::runtime_error unreadable("cannot make the data folder /home/a/brak: File exists");
    const std::string refused = StartProblem(inUse, "/home/a/brak"), failed = StartProblem(unreadable, "/home/a/brak");

    EXPECT_THAT(refused, StartsWith("Brak is already running with this data folder."));
    EXPECT_THAT(refused, HasSubstr("Close that game, then start Brak again."));
    EXPECT_THAT(failed, StartsWith("Brak cannot start. Cannot make the data folder /home/a/brak: File exists.\n\n"));
    EXPECT_THAT(failed, HasSubstr("start Brak again"));
    for (const std::string& text : {refused, failed}) EXPECT_THAT(text, EndsWith("\n\nData folder: /home/a/brak"));

    EXPECT_THAT(StartProblem(std::runtime_error("there is no home folder."), ""), Not(HasSubstr("Data folder")));
}
