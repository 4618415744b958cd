/*
 * Builds event names joined by colons and hands them to the analytics service. `LogEvent` splits a
 * flat list into keys and values and sends each pair through the overload that fits its type.
 */
#include "framework/ads/AnalyticsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/sdk/AnalyticsSdk.h"

using namespace engine;

namespace AnalyticsManager {

void Init() {
    Log::Error("starting analytics");
    AnalyticsSdk::Instance().Init();
}

void DesignEvent(const std::string& name) { AnalyticsSdk::Instance().SendDesignEvent(name); }

void DesignEvent(const std::string& name, const std::string& key, float value) {
    // With the value in its name, each id becomes an event of its own instead of a number under a
    // shared name.
    if (key.ends_with("Id") || key.ends_with("id"))
        DesignEvent(name, key, fmt::format("{}", value));
    else
        AnalyticsSdk::Instance().SendDesignEvent(name + ':' + key, value);
}

void DesignEvent(const std::string& name, const std::string& key, const std::string& value) {
    DesignEvent(name + ':' + key + ':' + value);
}

void LogEvent(const std::string& name, const std::vector<Value>& pairs) {
    // Without a full pair only the bare name is sent, and the loop below does not run.
    if (pairs.size() < 2) DesignEvent(name);
    // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping round.
    // Of five entries the first four make two events and the fifth is left out.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const auto* key = std::get_if<std::string>(&pairs[i]);
        if (!key || key->empty())
            Log::Error("analytics event {} has a key that is not a text", name);
        else if (const auto* text = std::get_if<std::string>(&pairs[i + 1]))
            DesignEvent(name, *key, *text);
        else
            DesignEvent(name, *key, static_cast<float>(std::nearbyint(std::get<double>(pairs[i + 1]))));
    }
}

}  // namespace AnalyticsManager
