#pragma once

#include <string>
#include <variant>
#include <vector>

/// Sends design events to the analytics service. The game itself sends none, and never starts it.
namespace AnalyticsManager {

using Value = std::variant<std::string, double>;

void Init();

void DesignEvent(const std::string& name);
/// As "name:key" with the value; when the key ends in "Id" or "id", the value goes into the name.
void DesignEvent(const std::string& name, const std::string& key, float value);
/// As "name:key:value".
void DesignEvent(const std::string& name, const std::string& key, const std::string& value);
/// One event for each key and value of `pairs`, with numbers made whole.
void LogEvent(const std::string& name, const std::vector<Value>& pairs);

}  // namespace AnalyticsManager
