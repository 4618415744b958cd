#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"
#include "playtest/TemporaryFolder.h"

/// The real engine with the shipped resources and an empty scene, on a virtual clock of 60 frames a second.
/// The engine starts once a process: run tests through CTest, or one at a time.
class EngineTest : public testing::Test, public engine::Tracked {
protected:
    EngineTest();
    /// Waits for the save's writer, which would otherwise still write into the folder as it goes.
    ~EngineTest() override;

    static void RunFrames(int count);
    static void RunSeconds(double seconds);
    /// Runs frames until `isDone` holds; false when it still does not after `seconds`.
    template <class Condition>
    static bool RunUntil(Condition isDone, double seconds) {
        for (int frame = 0; frame < seconds * FramesPerSecond && !isDone(); ++frame) RunFrames(1);
        return isDone();
    }

    /// An object from a template written in the test.
    static engine::SceneObject& Make(std::string_view json);
    /// Adds or replaces a resource, named with its extension.
    void AddResource(const std::string& path, std::string_view bytes);

    /// How many lines of the log contain `text`. Any thread may be logging meanwhile.
    int TimesLogged(std::string_view text) const;

    /// A file or folder under tests/.
    static std::string TestFile(const std::string& path);

    static constexpr int FramesPerSecond = 60;
    const TemporaryFolder scratch;
    const std::string folder = scratch.Path();
    /// Every line, from every thread. Read it directly only while no other thread logs.
    std::vector<std::string> log;
    mutable std::mutex logMutex;  ///< Lines of two threads are heard at once, outside the log's own lock.
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + engine::ToText(expected)) {
    *result_listener << "it is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return engine::Distance(arg, expected) <= tolerance;
}

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsNear(engine::Vec3(x, y, z), tolerance);
}
