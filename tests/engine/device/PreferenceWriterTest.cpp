/*
 * Runs a writer that stores values in the background against a disk double that the tests can
 * block or make fail. Test and disk meet in a DiskLog: the test holds it, hands over values, waits
 * until a store is stuck in its last step, checks what can be seen meanwhile, and releases it.
 * Hand-overs are numbered from 1, and WaitFor takes such a number. What reached the disk is judged
 * by the texts renamed into place, not by real files.
 */
#include <fmt/core.h>

#include <condition_variable>
#include <mutex>

#include "engine/device/PreferenceWriter.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// What the disk double was asked to do, and when it may go on. Shared, since the writer owns the disk.
struct DiskLog {
    std::mutex mutex;
    std::condition_variable changed;
    bool isHeld = false;
    bool isBlocked = false;  ///< A store waits at the end of its write.
    // So many of the next renames to preferences.json fail; each failure counts it down.
    int failuresLeft = 0;
    std::vector<std::string> renamed;  ///< The texts that were to become "preferences.json", failed ones too.
    // Rename takes this as the text of the file, as nothing is kept by name.
    std::string lastWritten;

    void Hold() {
        const std::lock_guard lock(mutex);
        isHeld = true;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex);
            isHeld = false;
        }
        changed.notify_all();
    }
    void WaitUntilBlocked() {
        std::unique_lock lock(mutex);
        // The condition is checked before sleeping, so a store that blocked earlier is not missed.
        changed.wait(lock, [this] { return isBlocked; });
    }
    /// Until a store got as far as its file, and no further.
    void WaitUntilRenamed(std::size_t count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return renamed.size() >= count; });
    }
    std::vector<std::string> Renamed() {
        const std::lock_guard lock(mutex);
        return renamed;
    }
};

/// Keeps nothing on a real disk. A write waits at its last step, the folder's sync, for as long as the log is held.
class GatedDisk : public Disk {
public:
    explicit GatedDisk(std::shared_ptr<DiskLog> log) : log(std::move(log)) {}

    void Write(const std::string&, std::string_view bytes) override {
        const std::lock_guard lock(log->mutex);
        log->lastWritten = bytes;
    }

    void Sync(const std::string& path) override {
        // The new file's sync passes at once. The folder's comes after the rename, so a blocked
        // store already stands in renamed.
        if (path.ends_with(".new")) return;
        std::unique_lock lock(log->mutex);
        log->isBlocked = true;
        log->changed.notify_all();
        // Waiting gives up the mutex, so the test can read the log while the store is blocked.
        log->changed.wait(lock, [this] { return !log->isHeld; });
        log->isBlocked = false;
    }

    void Rename(const std::string&, const std::string& to) override {
        if (!to.ends_with("preferences.json")) return;
        const std::lock_guard lock(log->mutex);
        // Noted before the failure below, so that each try shows.
        log->renamed.push_back(log->lastWritten);
        log->changed.notify_all();
        if (log->failuresLeft > 0 && log->failuresLeft--)
            throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    }

    void Link(const std::string&, const std::string&) override {}

private:
    std::shared_ptr<DiskLog> log;
};

class PreferenceWriterTest : public EngineTest {
protected:
    using Backoff = PreferenceWriter::Backoff;

    static PreferenceFile::Values Level(int level) { return {{"level", level}}; }
    static std::string Text(int level) { return fmt::format("{{\n  \"level\": {}\n}}\n", level); }

    std::unique_ptr<PreferenceWriter> MakeWriter(Backoff backoff) {
        return std::make_unique<PreferenceWriter>(
            std::make_unique<PreferenceFile>(folder + "/data", std::make_unique<GatedDisk>(disk)), backoff);
    }

    // Declared before the writer, whose initialiser hands it to the disk double.
    std::shared_ptr<DiskLog> disk = std::make_shared<DiskLog>();
    /// Tries nothing again by itself for as long as a test runs.
    std::unique_ptr<PreferenceWriter> writer = MakeWriter({std::chrono::hours(1), std::chrono::hours(1)});
};

TEST_F(PreferenceWriterTest, AHandoverReturnsWhileTheDiskIsBlockedAndOnlyTheNewestValuesFollow) {
    disk->Hold();
    EXPECT_EQ(writer->Write(Level(1)), 1);
    // Without this, the second values could replace the first before their store began, and the
    // first would not be renamed.
    disk->WaitUntilBlocked();
    EXPECT_EQ(writer->Write(Level(2)), 2);
    EXPECT_EQ(writer->Write(Level(3)), 3);
    EXPECT_EQ(writer->HandedOver(), 3);
    // The rename is done, but a store counts once the folder is synced.
    EXPECT_EQ(writer->Stored(), 0);

    disk->Release();
    EXPECT_TRUE(writer->WaitFor(2)) << "the third values include the second";
    EXPECT_TRUE(writer->Wait());
    EXPECT_EQ(writer->Stored(), 3);
    EXPECT_THAT(disk->Renamed(), ElementsAre(Text(1), Text(3)));
}

TEST_F(PreferenceWriterTest, AWaitEndsWithTheStoreItWaitsForAndNotWithTheNewestOne) {
    EXPECT_TRUE(writer->WaitFor(writer->Write(Level(1))));
    disk->Hold();
    const auto second = writer->Write(Level(2));
    disk->WaitUntilBlocked();
    EXPECT_TRUE(writer->WaitFor(1)) << "already on the disk";
    EXPECT_EQ(writer->Stored(), 1);
    disk->Release();
    EXPECT_TRUE(writer->WaitFor(second));
    EXPECT_EQ(writer->Stored(), second);
}

TEST_F(PreferenceWriterTest, AFailedWriteIsTriedAgainWithTheSameValuesAndEachRunOfFailuresCountsOnce) {
    disk->failuresLeft = 2;
    const auto first = writer->Write(Level(5));
    // The first two tries fail and count as one run. The third, which the later Wait brings on,
    // takes the same values through, hence three equal texts.
    EXPECT_FALSE(writer->WaitFor(first));
    EXPECT_TRUE(writer->HasFailed());
    EXPECT_FALSE(writer->Wait()) << "the disk is still full";
    EXPECT_EQ(writer->FailureRuns(), 1);

    EXPECT_TRUE(writer->Wait()) << "at once, though the next try by itself is far off";
    EXPECT_FALSE(writer->HasFailed());
    EXPECT_EQ(writer->Stored(), first);
    EXPECT_THAT(disk->Renamed(), ElementsAre(Text(5), Text(5), Text(5)));

    disk->failuresLeft = 1;
    EXPECT_FALSE(writer->WaitFor(writer->Write(Level(6))));
    EXPECT_EQ(writer->FailureRuns(), 2);
    EXPECT_TRUE(writer->WaitFor(writer->Write(Level(7)))) << "newer values do not wait for the next try";
}

TEST_F(PreferenceWriterTest, AFailedWriteIsTriedAgainByItselfUntilTheDiskTakesIt) {
    // MakeWriter would run before the assignment drops the old writer, so two would want the
    // folder at once.
    writer.reset();  // It holds the folder.
    writer = MakeWriter({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    disk->failuresLeft = 3;
    const auto first = writer->Write(Level(5));
    // Waits on the disk alone, since a wait on the writer can bring on a try itself. Three
    // failures and one success make four renames.
    disk->WaitUntilRenamed(4);
    EXPECT_TRUE(writer->WaitFor(first));
    EXPECT_FALSE(writer->HasFailed());
    EXPECT_EQ(writer->FailureRuns(), 1);
    EXPECT_THAT(disk->Renamed(), ElementsAre(Text(5), Text(5), Text(5), Text(5)));
    EXPECT_EQ(TimesLogged("Store 1 did not get to the disk, and is tried again in 0 s"), 3);
}

TEST(PreferenceWriterBackoff, WaitsTwiceAsLongAfterEachFailureFromASecondToHalfAMinute) {
    std::vector<long> seconds;
    for (int failures = 1; failures <= 8; ++failures)
        seconds.push_back(
            std::chrono::duration_cast<std::chrono::seconds>(PreferenceWriter::Backoff().After(failures)).count());
    // The sixth wait would be 32 and is capped at 30.
    EXPECT_THAT(seconds, ElementsAre(1, 2, 4, 8, 16, 30, 30, 30));
}

TEST_F(PreferenceWriterTest, TheEndWritesWhatIsWaiting) {
    disk->Hold();
    writer->Write(Level(1));
    disk->WaitUntilBlocked();
    writer->Write(Level(2));
    // Has to return with the disk held, since the release comes after it; the reset then waits for
    // the second store.
    writer->End();  // While the first store is still under way.
    disk->Release();
    writer.reset();
    EXPECT_THAT(disk->Renamed(), ElementsAre(Text(1), Text(2)));
}

}  // namespace
