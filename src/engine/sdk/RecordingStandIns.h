#pragma once

#include <string>
#include <vector>

/// The local stand-ins for the offer-wall, attribution and analytics services. They only record their calls.
namespace engine::RecordingStandIns {

/// Oldest first, such as "attribution start". Keys are never recorded.
const std::vector<std::string>& Calls();

}  // namespace engine::RecordingStandIns
