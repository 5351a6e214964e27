#pragma once

#include <string_view>

#include "platform/core/Log.h"
#include "platform/services/PreferenceStore.h"

namespace Korvane::Main {

// The one way the game reads its saved values. Each read is checked against what the game can
// use; a value out of range or of the wrong kind (a hand-edited or damaged store) is logged as a
// warning and read as the safe value instead. The store itself is left as it is until the game
// next writes that key. An absent key reads as its fallback, quietly.
class SavedValues {
 public:
  SavedValues(const platform::PreferenceStore& store, platform::Logger& log)
      : store_(store), log_(log) {}

  // Any whole number; a value of another kind (a text, a decimal number) reads as the fallback.
  int Whole(std::string_view key, int fallback) const;
  // A number that cannot be negative (levels completed, money, a finish row): below 0 reads 0.
  int Count(std::string_view key, int fallback) const;
  // A switch stored as 1 or 0: only exactly 1 reads as true; any other number reads as false.
  bool Flag(std::string_view key, bool fallback) const;
  // A time in seconds above 0 (an interval, a lifetime): 0, a negative or infinite time, or a
  // value of another kind, reads as the fallback, which must be a number.
  float Seconds(std::string_view key, float fallback) const;
  // A finish row of `rowCount` rows, 0 when absent: below 0 reads 0, past the last row as the
  // last.
  int Row(std::string_view key, int rowCount) const;

 private:
  const platform::PreferenceStore& store_;
  platform::Logger& log_;
};

}  // namespace Korvane::Main
