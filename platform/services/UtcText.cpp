/*
 * Turns a system clock time into UTC text, in one form for records and one for file names. Both
 * split the time through the same helper, so they agree on every field they share.
 */
#include "platform/services/UtcText.h"

#include <fmt/format.h>

namespace platform {

namespace {
struct UtcParts {
  int year;
  unsigned month;
  unsigned day;
  long hours;
  long minutes;
  long long seconds;
  long long milliseconds;
};

// Calendar arithmetic of <chrono>, so the result does not depend on the C library's gmtime.
UtcParts Split(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  // floor rounds towards the past, which keeps the clock fields non-negative before 1970: one
  // millisecond before the epoch gives 1969-12-31 and 23:59:59.999.
  const auto milliseconds = floor<std::chrono::milliseconds>(time);
  const sys_days day = floor<days>(milliseconds);
  const year_month_day date(day);
  const hh_mm_ss clock(milliseconds - day);
  return {static_cast<int>(date.year()),
          static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()),
          static_cast<long>(clock.hours().count()),
          static_cast<long>(clock.minutes().count()),
          static_cast<long long>(clock.seconds().count()),
          static_cast<long long>(clock.subseconds().count())};
}
}  // namespace

std::string UtcTimestamp(std::chrono::system_clock::time_point time) {
  const UtcParts parts = Split(time);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", parts.year, parts.month,
                     parts.day, parts.hours, parts.minutes, parts.seconds, parts.milliseconds);
}

// Milliseconds are dropped, not rounded, so two times within the same second give the same stamp.
std::string UtcFileStamp(std::chrono::system_clock::time_point time) {
  const UtcParts parts = Split(time);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", parts.year, parts.month, parts.day,
                     parts.hours, parts.minutes, parts.seconds);
}

}  // namespace platform
