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
  // Appended piece by piece: GCC's -O3 takes the concatenation of temporaries for an overlap.
  std::string text = value > 0.0f ? "+" : "";
  text += platform::FormatGeneral(value);
  text += ' ';
  text += GateKindWords(type);
  return text;
}

}  // namespace Korvane::Content
