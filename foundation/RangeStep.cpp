#include "foundation/RangeStep.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace Korvane::Extentions {

RangeStep::RangeStep(float min, float max, float step, bool allowNonStepReach)
    : m_Min(min),
      m_Max(max),
      m_Step(step),
      m_Precision(Precision(step)),
      m_AllowNonStepReach(allowNonStepReach),
      m_IsInt(false) {}

RangeStep::RangeStep(int min, int max, int step, bool allowNonStepReach)
    : m_Min(static_cast<float>(min)),
      m_Max(static_cast<float>(max)),
      m_Step(static_cast<float>(step)),
      m_AllowNonStepReach(allowNonStepReach),
      m_IsInt(true) {}

std::int32_t RangeStep::Precision(float f) {
  // Plain decimal digits, never the exponent form: 0.0001 has four decimals, 1.5e7 none.
  // The shortest such text of the smallest float needs 48 characters.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof(text), f, std::chars_format::fixed);
  const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
  const std::size_t dot = written.find('.');
  if (dot == std::string_view::npos) {
    return 0;
  }
  return static_cast<std::int32_t>(std::min<std::size_t>(written.size() - dot - 1, 7));
}

}  // namespace Korvane::Extentions
