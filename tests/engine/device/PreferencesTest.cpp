/*
 * Stores small sets of values in a real folder, starts again on that folder and checks which
 * values come back and which copies are left. The disk doubles write and rename real files through
 * the base class, but fail from a chosen step on or write down each step. Folder use is exclusive,
 * so a PreferenceFile lives in an inner block or a temporary where another one follows on the same
 * folder. The static Preferences is opened again to read back what it has flushed.
 */
#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/device/PreferenceFile.h"
#include "engine/device/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::AnyOf;
using testing::HasSubstr;

namespace {

/// A disk that is full from one step on. A write that fails leaves half of its bytes.
class FailingDisk : public Disk {
public:
    explicit FailingDisk(int goodSteps) : goodSteps(goodSteps) {}

    void Write(const std::string& file, std::string_view bytes) override {
        // Cut exactly when the Step below is going to throw, as both look at the same count.
        Disk::Write(file, goodSteps > 0 ? bytes : bytes.substr(0, bytes.size() / 2));
        Step();
    }

    void Sync(const std::string&) override { Step(); }

    void Rename(const std::string& from, const std::string& to) override {
        // Fails before anything is moved, so both names stay as they were.
        Step();
        Disk::Rename(from, to);
    }

    void Link(const std::string& file, const std::string& name) override {
        Step();
        Disk::Link(file, name);
    }

private:
    void Step() {
        // With a count of 2, two steps pass and the third throws, as does each one after it.
        if (goodSteps-- <= 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    int goodSteps;
};

/// Tells each step, with the names in the data folder.
class RecordingDisk : public Disk {
public:
    RecordingDisk(const std::string& folder, std::vector<std::string>& steps) : folder(folder), steps(steps) {}

    void Write(const std::string& file, std::string_view bytes) override {
        steps.push_back("write " + Name(file));
        Disk::Write(file, bytes);
    }

    void Sync(const std::string& path) override {
        steps.push_back("sync " + Name(path));
        Disk::Sync(path);
    }

    void Rename(const std::string& from, const std::string& to) override {
        steps.push_back("rename " + Name(from) + " " + Name(to));
        Disk::Rename(from, to);
    }

private:
    // The folder itself becomes a dot; other paths have to lie inside it, as its length and the
    // slash are cut off.
    std::string Name(const std::string& path) const { return path == folder ? "." : path.substr(folder.size() + 1); }

    const std::string folder;
    std::vector<std::string>& steps;
};

class PreferencesTest : public EngineTest {
protected:
    using Values = PreferenceFile::Values;

    static Values Level(int level) { return {{"level", level}}; }

    // Leaves current in the main file and previous in the copy that the second store kept of the
    // file it replaced.
    void StartWithLevels(int previous, int current) {
        std::filesystem::remove_all(data);
        PreferenceFile store(data);
        store.Store(Level(previous));
        store.Store(Level(current));
    }

    const std::string data = folder + "/new/data";
    const std::string file = data + "/preferences.json";
};

TEST_F(PreferencesTest, ValuesAreOnTheDiskOnceFlushedAsOneFlatObject) {
    Preferences::Open(data);
    Preferences::SetInt("sound", -3);
    Preferences::SetString("save", "绿 \"x\"\n");
    EXPECT_TRUE(Preferences::Flush());

    const Json stored = Json::Parse(ReadFile(file).value(), file);
    EXPECT_EQ(stored["sound"].Int(), -3);
    EXPECT_EQ(stored["save"].Text(), "绿 \"x\"\n");

    Preferences::Open(data);
    EXPECT_EQ(Preferences::GetInt("sound", 1), -3);
    EXPECT_EQ(Preferences::GetString("save"), "绿 \"x\"\n");
    EXPECT_EQ(Preferences::GetInt("save", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("other"));
    EXPECT_THAT(log, testing::ElementsAre("Store 2 is on the disk")) << "and no complaint";
}

TEST_F(PreferencesTest, WhicheverStepOfASaveFailsTheNextStartHasTheOldProgressOrTheNew) {
    int goodSteps = 0;
    // Allows one good step more in each round until a store goes through, so the failure falls on
    // every step in turn.
    for (bool isStored = false; !isStored; ++goodSteps) {
        StartWithLevels(1, 2);
        log.clear();
        {
            PreferenceFile store(data, std::make_unique<FailingDisk>(goodSteps));
            store.Load();
            isStored = store.Store(Level(3));
        }
        PreferenceFile next(data);
        // A failed store may have come as far as the rename, so level 3 is allowed then too; after
        // a success both choices are 3.
        EXPECT_THAT(next.Load(), AnyOf(Level(isStored ? 3 : 2), Level(3))) << "step " << goodSteps;
        EXPECT_THAT(next.Earlier(), AnyOf(Level(isStored ? 2 : 1), Level(2))) << "step " << goodSteps;
        EXPECT_EQ(TimesLogged("could not be saved: No space left"), isStored ? 0 : 1);
        EXPECT_EQ(TimesLogged("restored"), 0);
        EXPECT_EQ(TimesLogged("damaged"), 0);
    }
    // A store of n steps leaves n + 1 here, so this asks for at least four.
    EXPECT_GT(goodSteps, 4);
}

TEST_F(PreferencesTest, AStoreSyncsTheNewFileAndThenTheFolderAndKeepsTheFileItReplacesAsThePreviousCopy) {
    std::vector<std::string> steps;
    {
        PreferenceFile store(data, std::make_unique<RecordingDisk>(data, steps));
        store.Store(Level(1));
        steps.clear();
        store.Store(Level(2));
    }
    const auto at = [&](const std::string& step) { return std::ranges::find(steps, step) - steps.begin(); };
    EXPECT_EQ(std::ranges::count_if(steps, [](const auto& step) { return step.starts_with("sync"); }), 2);
    EXPECT_LT(at("sync preferences.json.new"), at("rename preferences.json.new preferences.json"));
    EXPECT_EQ(steps.back(), "sync .");

    PreferenceFile store(data);
    EXPECT_EQ(store.Load(), Level(2));
    EXPECT_EQ(store.Earlier(), Level(1));
}

TEST_F(PreferencesTest, AFailedWriteIsMadeUpForByTheNextFlush) {
    Preferences::Open(data);
    // A folder under the new file's name makes the write fail.
    std::filesystem::create_directory(file + ".new");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Flush());

    std::filesystem::remove(file + ".new");
    // No value is set again: the flush has to store the one that failed.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(data);
    EXPECT_EQ(Preferences::GetInt("level", 0), 2);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndThePreviousCopyLoaded) {
    StartWithLevels(1, 2);
    int count = 0;
    // 4294967298 is 2^32 + 2 and would read as 2 if cut to 32 bits; the 99999 open brackets would
    // go very deep in a parser that calls itself for each.
    for (const std::string& damage : std::vector<std::string>{"", R"({"level": )", "[2]", R"({"level": 2.5})",
                                                              R"({"level": 4294967298})", std::string(99999, '[')}) {
        ASSERT_TRUE(WriteFile(file, damage));
        EXPECT_EQ(PreferenceFile(data).Load(), Level(1)) << damage;
        // Each round moves its file aside under the next number, while the previous copy stays and
        // is loaded again.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file, ++count)), damage);
    }

    ASSERT_TRUE(WriteFile(file, R"({"level": 5, "sound": true})"));
    EXPECT_EQ(PreferenceFile(data).Load(), Level(5)) << "one bad value must not cost the others";
    // The file with one bad value is reported as well, which makes seven.
    EXPECT_EQ(TimesLogged("was damaged"), count + 1);
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    StartWithLevels(1, 2);
    ASSERT_TRUE(WriteFile(file, "{broken"));
    // With no good step, the broken file cannot be renamed out of the way.
    PreferenceFile store(data, std::make_unique<FailingDisk>(0));
    EXPECT_EQ(store.Load(), Level(1));
    EXPECT_FALSE(store.Store(Level(3)));
    EXPECT_EQ(ReadFile(file), "{broken");
}

TEST_F(PreferencesTest, AFolderInThePlaceOfEitherCopyIsSetAsideAsADamagedFile) {
    // With the main file gone the previous level 1 is left, with the copy gone the current level
    // 2.
    for (const auto& [inTheWay, kept] : {std::pair{file, 1}, {file + ".previous", 2}}) {
        StartWithLevels(1, 2);
        std::filesystem::remove(inTheWay);
        // Something inside shows that the folder is moved whole and not made anew.
        std::filesystem::create_directories(inTheWay + "/inside");
        {
            PreferenceFile store(data);
            EXPECT_EQ(store.Load(), Level(kept)) << inTheWay;
            EXPECT_TRUE(store.Store(Level(3))) << inTheWay;
        }
        // Number 1 both times, as StartWithLevels clears the data folder for each round.
        EXPECT_TRUE(std::filesystem::is_directory(file + ".damaged-1/inside")) << inTheWay;
        PreferenceFile store(data);
        EXPECT_EQ(store.Load(), Level(3)) << inTheWay;
        EXPECT_EQ(store.Earlier(), Level(kept)) << inTheWay;
    }
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefused) {
    const auto refusal = [](const char* why) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(why)); };
    {
        const PreferenceFile firstGame(data);
        EXPECT_THAT([this] { Preferences::Open(data); }, refusal("another game is already using"));
    }
    ASSERT_TRUE(WriteFile(folder + "/plain", ""));
    EXPECT_THAT([this] { Preferences::Open(folder + "/plain"); }, refusal("cannot make the data folder"));
}

}  // namespace
