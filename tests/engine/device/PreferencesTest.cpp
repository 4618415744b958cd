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
        Disk::Write(file, goodSteps > 0 ? bytes : bytes.substr(0, bytes.size() / 2));
        Step();
    }

    void Sync(const std::string&) override { Step(); }

    void Rename(const std::string& from, const std::string& to) override {
        Step();
        Disk::Rename(from, to);
    }

private:
    void Step() {
        if (goodSteps-- <= 0) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    int goodSteps;
};

/// A disk with a power cut: a file that is renamed before it is synced arrives empty.
class ForgetfulDisk : public Disk {
public:
    explicit ForgetfulDisk(std::string& lastSynced) : lastSynced(lastSynced) {}

    void Sync(const std::string& path) override { lastSynced = path; }

    void Rename(const std::string& from, const std::string& to) override {
        if (std::exchange(lastSynced, "") != from) Write(from, "");
        Disk::Rename(from, to);
    }

private:
    std::string& lastSynced;
};

class PreferencesTest : public EngineTest {
protected:
    using Values = PreferenceFile::Values;

    static Values Level(int level) { return {{"level", level}}; }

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
    for (bool isStored = false; !isStored; ++goodSteps) {
        StartWithLevels(1, 2);
        log.clear();
        {
            PreferenceFile store(data, std::make_unique<FailingDisk>(goodSteps));
            store.Load();
            isStored = store.Store(Level(3));
        }
        EXPECT_THAT(PreferenceFile(data).Load(), AnyOf(Level(isStored ? 3 : 2), Level(3))) << "step " << goodSteps;
        EXPECT_EQ(TimesLogged("could not be saved: No space left"), isStored ? 0 : 1);
        EXPECT_EQ(TimesLogged("restored"), 0);
    }
    EXPECT_GT(goodSteps, 4);
}

TEST_F(PreferencesTest, ASaveIsSyncedBeforeItsRenameAndItsFolderAfter) {
    std::string lastSynced;
    PreferenceFile(data, std::make_unique<ForgetfulDisk>(lastSynced)).Store(Level(2));
    EXPECT_EQ(lastSynced, data);
    EXPECT_EQ(PreferenceFile(data).Load(), Level(2));
}

TEST_F(PreferencesTest, AFailedWriteIsMadeUpForByTheNextFlush) {
    Preferences::Open(data);
    std::filesystem::create_directory(file + ".new");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Flush());

    std::filesystem::remove(file + ".new");
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(data);
    EXPECT_EQ(Preferences::GetInt("level", 0), 2);
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAndThePreviousCopyLoaded) {
    StartWithLevels(1, 2);
    int count = 0;
    for (const std::string& damage : std::vector<std::string>{"", R"({"level": )", "[2]", R"({"level": 2.5})",
                                                              R"({"level": 4294967298})", std::string(99999, '[')}) {
        ASSERT_TRUE(WriteFile(file, damage));
        EXPECT_EQ(PreferenceFile(data).Load(), Level(1)) << damage;
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", file, ++count)), damage);
    }

    ASSERT_TRUE(WriteFile(file, R"({"level": 5, "sound": true})"));
    EXPECT_EQ(PreferenceFile(data).Load(), Level(5)) << "one bad value must not cost the others";
    EXPECT_EQ(TimesLogged("was damaged"), count + 1);
}

TEST_F(PreferencesTest, ADamagedFileThatCannotBeMovedIsNotOverwritten) {
    StartWithLevels(1, 2);
    ASSERT_TRUE(WriteFile(file, "{broken"));
    PreferenceFile store(data, std::make_unique<FailingDisk>(0));
    EXPECT_EQ(store.Load(), Level(1));
    EXPECT_FALSE(store.Store(Level(3)));
    EXPECT_EQ(ReadFile(file), "{broken");
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefused) {
    const auto refusal = [](const char* why) { return testing::ThrowsMessage<std::runtime_error>(HasSubstr(why)); };
    {
        const PreferenceFile firstGame(data);
        EXPECT_THAT([this] { Preferences::Open(data); }, refusal("another game is already using"));
    }
    std::filesystem::create_directory(file);
    EXPECT_THAT([this] { Preferences::Open(data); }, refusal("cannot read"));
    ASSERT_TRUE(WriteFile(folder + "/plain", ""));
    EXPECT_THAT([this] { Preferences::Open(folder + "/plain"); }, refusal("cannot make the data folder"));
}

}  // namespace
