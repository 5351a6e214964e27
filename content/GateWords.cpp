#include "content/GateWords.h"

#include "platform/ui/NumberFormat.h"

namespace Korvane::Content {

using Gameplay::Gate::PowerType;

std::string_view GateKindWords(PowerType type) {
  switch (type) {
    case PowerType::FIRERATE:
      return "FIRE RATE";
    case PowerType::RANGE:
      return "RANGE";
    case PowerType::WEAPONGATE:
      return "WEAPON";
  }
  return "";
}

std::string GatePopText(PowerType type, float value) {
  if (type == PowerType::WEAPONGATE) {
    return {};
  }
  const std::string number =
      value > 0.0f ? "+" + platform::FormatGeneral(value) : platform::FormatGeneral(value);
  return number + " " + std::string(GateKindWords(type));
}

}  // namespace Korvane::Content
