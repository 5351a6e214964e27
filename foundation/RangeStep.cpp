/*
 * Keeps a slider's bounds and step as floats, whether they were given as floats or ints, and works
 * out how many decimals a float step needs from its written form.
 */
#include "foundation/RangeStep.h"

#include <algorithm>
#include <string>

#include "platform/core/NumberText.h"

namespace Korvane::Extentions {

RangeStep::RangeStep(float min, float max, float step, bool allowNonStepReach)
    : m_Min(min),
      m_Max(max),
      m_Step(step),
      m_Precision(Precision(step)),
      m_AllowNonStepReach(allowNonStepReach),
      m_IsInt(false) {}

// m_Precision is left out here and keeps its default of 0, since whole steps have no decimals.
RangeStep::RangeStep(int min, int max, int step, bool allowNonStepReach)
    : m_Min(static_cast<float>(min)),
      m_Max(static_cast<float>(max)),
      m_Step(static_cast<float>(step)),
      m_AllowNonStepReach(allowNonStepReach),
      m_IsInt(true) {}

std::int32_t RangeStep::Precision(float f) {
  // Plain decimal digits, never the exponent form: 0.0001 has four decimals, 1.5e7 none.
  const std::string written = platform::ShortestPositionalText(f);
  const std::size_t dot = written.find('.');
  if (dot == std::string::npos) {
    return 0;
  }
  // For 0.25 the text has 4 characters with the dot at index 1, giving 4 - 1 - 1 = 2.
  return static_cast<std::int32_t>(std::min<std::size_t>(written.size() - dot - 1, 7));
}

}  // namespace Korvane::Extentions
