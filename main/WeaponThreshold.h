#pragma once

#include <optional>
#include <vector>

namespace Korvane::Main {

// Why a weapon level has no threshold to reach.
enum class ThresholdGap { None, NoEntry, Unreachable };

struct WeaponThreshold {
  // The XP that takes the level on to the next; none when the level cannot be left.
  std::optional<float> xp;
  ThresholdGap gap = ThresholdGap::None;
  // The table's entry, when there is one.
  float entry = 0.0f;
};

// The weapon XP threshold of `level` in `table` (GameData.weaponTargetXP), as the runner and the
// gates both read it: none when the table has no entry there, or when the entry is not above 0
// (or not a number), which no XP can reach.
WeaponThreshold FindWeaponThreshold(const std::vector<float>& table, int level);

}  // namespace Korvane::Main
