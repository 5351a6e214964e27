/*
 * Reads one table entry, or reports why it gives no threshold.
 */
#include "main/WeaponThreshold.h"

#include <cstddef>

namespace Korvane::Main {

WeaponThreshold FindWeaponThreshold(const std::vector<float>& table, int level) {
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) {
    return {.xp = std::nullopt, .gap = ThresholdGap::NoEntry};
  }
  const float entry = table[static_cast<std::size_t>(level)];
  // Written as a negation so that NaN, for which the comparison is false, also counts as
  // unreachable.
  if (!(entry > 0.0f)) {
    return {.xp = std::nullopt, .gap = ThresholdGap::Unreachable, .entry = entry};
  }
  return {.xp = entry, .entry = entry};
}

}  // namespace Korvane::Main
