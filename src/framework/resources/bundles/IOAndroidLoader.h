#pragma once

#include <optional>
#include <string>

#include "engine/core/Immortal.h"

/// Reads files out of the app's package, through the activity bridge.
class IOAndroidLoader {
public:
    static IOAndroidLoader& Instance() { return engine::Immortal<IOAndroidLoader>(); }

    /// Nothing, with a log line, when the package has no such file.
    std::optional<std::string> GetBytes(const std::string& path);
};
