/*
 * Runs the built programs as child processes and judges them by exit code, output, error text and
 * the files they leave. Run starts one without a display in the test's own folder, which also
 * serves as its data home, while RunInRealWindow goes through a shell script that provides a
 * display. Most playtest scripts are sent through standard input, which the argument "-" selects.
 * Tests of saving start a second process, or read the preferences file, after the first has ended.
 */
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
        // The change of folder makes relative names such as "save", "damaged" and "home.png" land
        // in the test's folder. The arguments are pasted into a shell command, so the shell splits
        // them at spaces. Both display variables are removed so that the result does not depend on
        // the desktop the tests run on.
        return RunCommand("cd " + folder + " && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME=" + folder + " " +
                              ProgramPath(program) + " " + arguments,
                          folder, input);
    }

    // Demands exactly one newline in the error text, so a second message or a stack trace fails
    // even when the expected words are there. Standard output must stay empty, which shows that
    // the program stopped before it reported anything.
    static void ExpectOneLine(const ProgramResult& result, const std::string& message) {
        EXPECT_GT(result.exitCode, 0) << message;
        EXPECT_THAT(result.err, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(result.err, '\n'), 1) << result.err;
        EXPECT_EQ(result.out, "");
    }

    /// real-window.sh, on a display of its own under a window manager, and on a disk whose every sync takes a while.
    ProgramResult RunInRealWindow(const std::string& data, const std::string& end) {
        // Going up twice leads from the program to the folder above its own: for build/bin/brak
        // this gives build/lib/slow_sync.so.
        const std::string slowDisk =
            std::filesystem::path(ProgramPath("brak")).parent_path().parent_path() / "lib" / "slow_sync.so";
        // LD_PRELOAD puts the library ahead of the AddressSanitizer runtime, which by default
        // refuses to start when it is not first. Turning off verify_asan_link_order lets a
        // sanitized build run here too.
        return RunCommand("ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=" + slowDisk + " bash " +
                              TestFile("app/real-window.sh") + " " + ProgramPath("brak") + " " + data + " " + end,
                          folder);
    }
};

TEST_F(Programs, ABadOptionGetsOneClearLine) {
    // The large numbers sit past the limits of their types: 18446744073709551616 is one more than
    // 64 unsigned bits can hold, and 3000000000 exceeds 2147483647. The newline after "expected a
    // whole number" checks that the message for a fraction ends there, without the range that
    // follows for a number that is too large.
    const std::pair<std::string, std::string> cases[] = {
        {"--loud", "--loud"},
        {"--size 540", "--size"},
        {"--size 0x9999999999", "--size"},
        {"--seed -1", "--seed"},
        {"--seed 18446744073709551616", "--seed: expected a whole number from 0 to 18446744073709551615"},
        {"--set IsDebug", "expected Component.field=VALUE"},
        {"--set Nothing.x=1", "no component \"Nothing\""},
        {"--set DebugTool.x=1", "--set DebugTool.x=1: unknown field \"x\""},
        {"--set DebugTool.IsDebug=maybe", "expected true or false"},
        {"--set DebugTool.weaponId=1.5", "weaponId=1.5: expected a whole number\n"},
        {"--set DebugTool.weaponId=3000000000", "=3000000000: expected a whole number from -2147483648 to 2147483647"},
        {"--set DebugTool.turnAccelerate=-3000000000", "expected a whole number from -2147483648 to 2147483647, or"},
        {"--resources nowhere", "there are no resources in nowhere"},
        {"--resources .", "is missing"},
        {"--data-dir /dev/null/x", "/dev/null/x"},
    };
    for (const auto& [arguments, message] : cases) {
        ExpectOneLine(Run("brak", arguments), message);
        // Both programs must refuse the same options with the same words; playtest gets "-" as
        // well because it needs to be told where its script is.
        ExpectOneLine(Run("playtest", arguments + " -"), message);
    }
    // Two kinds of refusal: text that is no time or lies outside the range, and a well-formed time
    // that the calendar or clock does not have, such as 30 February or second 60.
    const std::pair<std::string, std::string> clocks[] = {
        {"noon", "--clock: expected a local time from 1971-01-01T00:00:00 to 2200-12-31T23:59:59"},
        {"2201-01-01T00:00:00", "--clock: expected a local time from 1971-01-01T00:00:00 to 2200-12-31T23:59:59"},
        {"2030-02-30T12:00:00", "--clock: there is no local time 2030-02-30T12:00:00; expected a local time from"},
        {"2030-04-31T12:00:00", "there is no local time 2030-04-31T12:00:00"},
        {"2030-01-31T23:59:60", "there is no local time 2030-01-31T23:59:60"},
    };
    for (const auto& [clock, message] : clocks) ExpectOneLine(Run("playtest", "--clock " + clock + " -"), message);
    // The last second of the range is itself allowed, while one second later, in the list above,
    // is refused.
    EXPECT_EQ(Run("playtest", "--clock 2200-12-31T23:59:59 -", "state").exitCode, 0);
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
    // Works on a copy, so the resources that the other tests read stay whole.
    std::filesystem::copy(engine::Resources::Folder(), folder + "/damaged", std::filesystem::copy_options::recursive);
    ASSERT_TRUE(engine::WriteFile(folder + "/damaged/UI/Battle/Stat.json", "{"));
    const ProgramResult result = Run("playtest", "--data-dir save --resources damaged -", "bot 1");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("UI/Battle/Stat.json: parse error"));
    // The second run uses the same save folder with the undamaged resources, so level 2 can only
    // come from what the failed run had saved.
    EXPECT_THAT(Run("playtest", "--data-dir save -", "state").out, HasSubstr("\"level\":2"));
}

TEST_F(Programs, ADamagedTableIsToldOnTheTerminalAndWithoutLevelsTheStartStops) {
    std::filesystem::copy(engine::Resources::Folder(), folder + "/damaged", std::filesystem::copy_options::recursive);
    const std::string tables = folder + "/damaged/Data/data";
    const std::string whole = engine::ReadFile(tables).value();
    // Each table starts with a header of 12 bytes: its id in the first four, the length of its
    // data in the next four, and four more that this walk does not read.
    constexpr std::size_t HeaderSize = 12;
    // Steps from header to header until the id matches, and gives npos when none does; the replace
    // below would then throw instead of changing the wrong bytes.
    const auto headerOf = [&whole](std::uint32_t id) {
        for (std::size_t at = 0; at + HeaderSize <= whole.size();) {
            const auto number = [&](std::size_t offset) {
                std::uint32_t value = 0;
                // Reads four bytes with the highest first, so 00 00 01 02 gives 258. The cast to
                // an unsigned byte matters where char is signed: a byte of 0x80 or more would
                // otherwise set all the bits above it.
                for (std::size_t i = 0; i < 4; ++i)
                    value = value << 8 | static_cast<std::uint8_t>(whole[at + offset + i]);
                return value;
            };
            if (number(0) == id) return at;
            at += HeaderSize + number(4);
        }
        return whole.npos;
    };
    std::string withoutLevels = whole;
    // Overwrites only the four bytes of the id. The length after it stays, so the tables behind
    // this one can still be reached.
    withoutLevels.replace(headerOf(0x2F31B848), 4, 4, '\0');
    const std::string noLevels = "Data/data: the table \"level\" cannot be read, so there is no level to play";

    // An empty file and a missing level table both stop the start with code 1 and two messages.
    // Cutting off the last two bytes damages only the "zone" table, which is reported while the
    // game still runs and exits with 0.
    const struct {
        std::string bytes;
        std::vector<std::string> told;
        int exitCode;
    } cases[] = {
        {"", {"Data/data holds no table", noLevels}, 1},
        {withoutLevels, {"Data/data: there is no table \"level\"", noLevels}, 1},
        {whole.substr(0, whole.size() - 2), {"Data/data: the table \"zone\" is damaged (end of data in its row"}, 0},
    };
    for (const auto& [bytes, told, exitCode] : cases) {
        ASSERT_TRUE(engine::WriteFile(tables, bytes));
        const ProgramResult result = Run("playtest", "--data-dir save --resources damaged -", "state");
        EXPECT_EQ(result.exitCode, exitCode) << result.err;
        for (const std::string& line : told) EXPECT_THAT(result.err, HasSubstr("brak: " + line));
        EXPECT_EQ(result.out.empty(), exitCode != 0);
    }
}

TEST_F(Programs, ASecondGameOnTheSameDataFolderIsRefused) {
    // The test itself holds the folder open while the game runs. Run sets XDG_DATA_HOME to the
    // test's folder, so the game's default data folder is this same "brak". The single line must
    // name it, which shows that the refusal comes before the complaint about a missing display.
    engine::Preferences::Open(folder + "/brak");
    ExpectOneLine(Run("brak", ""), folder + "/brak");
}

TEST_F(Programs, TheSameSeedPlaysTheSameGameWithOrWithoutPictures) {
    const std::string rest = "bot 1\nstate\nmonkey 30\nstate";
    // Only this run takes a picture. The later run with seed 5 has to print exactly the same text,
    // so drawing must not disturb the random numbers or the course of play; seed 6 must print
    // something else.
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
        // Each way of ending gets a folder of its own with a fresh copy of the won game, so what
        // one run saves cannot make the next one pass.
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
    for (const std::string end : {"refused", "unstartable", "tableless"}) {
        // The exit code is that of the script and not of the game, so 0 means the script was
        // satisfied even though the game could not start.
        const ProgramResult result = RunInRealWindow(folder + "/" + end, end);
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

}  // namespace
