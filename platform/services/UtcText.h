#pragma once

#include <chrono>
#include <string>

namespace platform {

// "2025-12-23T14:58:00.123Z": ISO 8601 in UTC with milliseconds, for records.
std::string UtcTimestamp(std::chrono::system_clock::time_point time);
// "20251223T145800Z": the same to the second, safe in a file name.
std::string UtcFileStamp(std::chrono::system_clock::time_point time);

}  // namespace platform
