#pragma once

#include <optional>
#include <string>

namespace engine {

/// A service that counts named events.
class AnalyticsSdk {
public:
    /// The one of this platform.
    static AnalyticsSdk& Instance();
    virtual ~AnalyticsSdk() = default;

    virtual void Init() = 0;
    virtual void SendDesignEvent(const std::string& name, std::optional<float> value = {}) = 0;
};

}  // namespace engine
