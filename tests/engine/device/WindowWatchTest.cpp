#include <unistd.h>

#include <csignal>

#include "engine/core/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/QuitSignals.h"
#include "engine/device/WindowWatch.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using WindowWatchTest = EngineTest;

/// The main thread stands still after a quit signal, as it would inside the windowing library. The watch waits the
/// grace that it gives, which is what is tested here, and ends the process with what was handed over on the disk.
TEST_F(WindowWatchTest, AGameThatDoesNotEndByItselfAfterAQuitSignalIsEndedWithWhatItHandedOver) {
    EXPECT_EXIT(
        {
            Preferences::Open(folder);
            Preferences::SetInt("gold", 7);
            QuitSignals::Catch();
            WindowWatch::Start({});
            std::raise(SIGTERM);
            for (;;) pause();
        },
        testing::ExitedWithCode(EXIT_FAILURE), "did not end by itself");
    EXPECT_THAT(ReadFile(folder + "/preferences.json").value_or(""), testing::HasSubstr("\"gold\": 7"));
}

}  // namespace
