#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Levels as the HUD numbers them, first to last inclusive: "3" or "2-5" on the command line.
struct LevelRange {
  // Far more levels than any set will hold; it bounds the work a typo can ask for.
  static constexpr int kMostLevel = 10'000;

  int first = 1;
  int last = 1;

  int Count() const { return last - first + 1; }
  bool Holds(int level) const { return level >= first && level <= last; }

  struct Read;
  // The range, or why the text is none: both ends decimal numbers from 1 to kMostLevel, the
  // first not above the last.
  static Read FromText(std::string_view text);

  friend bool operator==(const LevelRange&, const LevelRange&) = default;
};

struct LevelRange::Read {
  std::optional<LevelRange> range;
  std::string problem;
};

}  // namespace app
