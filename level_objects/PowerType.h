#pragma once

#include <string_view>

namespace Korvane::Gameplay::Gate {

// What a multiplier gate hands over when the runner passes it. The numbers are what level
// layouts store; the names are the gate's title text.
enum class PowerType : int { FIRERATE = 0, RANGE = 1, WEAPONGATE = 2 };

inline constexpr int kFirstPowerType = 0;
inline constexpr int kLastPowerType = 2;

constexpr std::string_view PowerTypeName(PowerType type) {
  switch (type) {
    case PowerType::FIRERATE:
      return "FIRERATE";
    case PowerType::RANGE:
      return "RANGE";
    case PowerType::WEAPONGATE:
      return "WEAPONGATE";
  }
  return "";
}

}  // namespace Korvane::Gameplay::Gate
