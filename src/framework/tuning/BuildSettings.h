#pragma once

#include <string>

/// What the build was configured with; cmake/Settings.cmake has the variables. The keys must never reach a log.
struct BuildSettings {
    std::string mediationKey;
    std::string offerWallKey;
    std::string attributionKey;
    std::string applicationId;
    std::string exchangeAddress;

    static BuildSettings& Instance();
};
