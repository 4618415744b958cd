#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"
#include "support/Program.h"

using testing::HasSubstr;

namespace {

struct Programs : EngineTest {
    /// With no display, and from a folder that has nothing to do with the game.
    ProgramResult Run(const std::string& program, const std::string& arguments, const std::string& input = {}) {
        return RunCommand("cd " + folder + " && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + folder + " " +
                              ProgramPath(program) + " " + arguments,
                          folder, input);
    }

    static void ExpectOneLine(const ProgramResult& result, const std::string& message) {
        EXPECT_GT(result.exitCode, 0) << message;
        EXPECT_THAT(result.err, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }

    /// real-window.sh, on a display of its own under a window manager, and on a disk whose every sync takes a while.
    ProgramResult RunInRealWindow(const std::string& data, const std::string& end) {
        const std::string slowDisk =
            std::filesystem::path(ProgramPath("brak")).parent_path().parent_path() / "lib" / "slow_sync.so";
        return RunCommand("ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + slowDisk + " bash " +
                              TestFile("app/real-window.sh") + " " + ProgramPath("brak") + " " + data + " " + end,
                          folder);
    }
};

TEST_F(Programs, ABadOptionGetsOneClearLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"--loud", "--loud"},
        {"--size 540", "--size"},
        {"--size 0x9999999999", "--size"},
        {"--seed -1", "--seed"},
        {"--set IsDebug", "expected Component.field=VALUE"},
        {"--set Nothing.x=1", "no component \"Nothing\""},
        {"--set DebugTool.x=1", "--set DebugTool.x=1: unknown field \"x\""},
        {"--set DebugTool.IsDebug=maybe", "expected true or false"},
        {"--resources nowhere", "there are no resources in nowhere"},
        {"--resources .", "is missing"},
        {"--data-dir /dev/null/x", "/dev/null/x"},
    };
    for (const auto& [arguments, message] : cases) {
        ExpectOneLine(Run("brak", arguments), message);
        ExpectOneLine(Run("playtest", arguments + " -"), message);
    }
    ExpectOneLine(Run("playtest", "--clock noon -"), "--clock");
    ExpectOneLine(Run("playtest", "gone.txt"), "gone.txt");
    ExpectOneLine(Run("brak", ""), "there is no display");
    EXPECT_THAT(Run("brak", "--version").out, HasSubstr("Brak 1."));
}

TEST_F(Programs, ACommandThatCannotBeDoneEndsTheScriptWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "unknown command \"jump\""},
        {"wait", "expected: wait SECONDS"},
        {"wait nan", "expected a number"},
        {"up", "the finger is not down"},
        {"tap MainWindow/nothing", "no window that is shown has"},
        {"tap MainWindow/main/noadBtn", "MainWindow/main/noadBtn is hidden"},
        {"shot /dev/null/x.png", "cannot write"},
    };
    for (const auto& [command, message] : cases)
        ExpectOneLine(Run("playtest", "-", "# a comment\n\n" + command + "\nstate"), "line 3: " + message);
}

TEST_F(Programs, ADamagedScreenEndsTheGameWithAMessageAndItsProgressSaved) {
    std::filesystem::copy(engine::Resources::Folder(), folder + "/damaged", std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::WriteFile(folder + "/damaged/UI/Battle/Stat.json", "{"));
    const ProgramResult result = Run("playtest", "--data-dir save --resources damaged -", "bot 1");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("UI/Battle/Stat.json: parse error"));
    EXPECT_THAT(Run("playtest", "--data-dir save -", "state").out, HasSubstr("\"level\":2"));
}

TEST_F(Programs, ASecondGameOnTheSameDataFolderIsRefused) {
    engine::Preferences::Open(folder + "/brak");
    ExpectOneLine(Run("brak", ""), folder + "/brak");
}

TEST_F(Programs, TheSameSeedPlaysTheSameGameWithOrWithoutPictures) {
    const std::string rest = "bot 1\nstate\nmonkey 30\nstate";
    const ProgramResult first = Run("playtest", "--seed 5 -", "wait 1\nshot home.png\n" + rest);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "");
    EXPECT_THAT(engine::ReadFile(folder + "/home.png").value_or(""), testing::StartsWith("\x89PNG"));
    EXPECT_EQ(Run("playtest", "--seed 5 -", "wait 1\n" + rest).out, first.out);
    EXPECT_NE(Run("playtest", "--seed 6 -", "wait 1\n" + rest).out, first.out);
}

/// Each after a level was won in an earlier game, and ended in the run that follows it.
TEST_F(Programs, TheRealWindowEndsWithItsWonLevelSavedHoweverItGoes) {
    ASSERT_EQ(Run("playtest", "--data-dir won -", "bot 1").exitCode, 0);
    for (const std::string end : {"windowclose", "windowkill", "server", "term", "hup", "int", "twice"}) {
        const std::string data = folder + "/" + end;
        std::filesystem::create_directory(data);
        std::filesystem::copy_file(folder + "/won/preferences.json", data + "/preferences.json");
        const ProgramResult result = RunInRealWindow(data, end);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_THAT(engine::ReadFile(data + "/preferences.json").value_or(""), HasSubstr("1000,2|")) << end;
    }
}

/// Destroyed the moment it exists or once the game has loaded, each in a run of games; or never shown at all.
TEST_F(Programs, TheRealWindowEndsWithItsQuitHoweverEarlyItGoes) {
    for (const std::string end : {"appear", "loading", "unshown"}) {
        const ProgramResult result = RunInRealWindow(folder + "/" + end, end);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

/// As a refused second game, which SIGTERM ends, and as one whose data folder is a file.
TEST_F(Programs, AGameThatCannotStartSaysSoInAMessageBox) {
    for (const std::string end : {"refused", "unstartable"}) {
        const ProgramResult result = RunInRealWindow(folder + "/" + end, end);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

}  // namespace
