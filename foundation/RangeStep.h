#pragma once

#include <cstdint>

namespace Korvane::Extentions {

// A designer's note on a number field: edit it with a stepped slider. It has no effect on
// play; the level-building tool reads it.
struct RangeStep {
  RangeStep(float min, float max, float step, bool allowNonStepReach);
  RangeStep(int min, int max, int step, bool allowNonStepReach);

  // Decimals shown for a step: the characters after the first '.' of the number's shortest
  // plain decimal text (no exponent), at most 7; 0 when that text has no '.'.
  static std::int32_t Precision(float f);

  float m_Min = 0.0f;
  float m_Max = 100.0f;
  float m_Step = 1.0f;
  std::int32_t m_Precision = 0;
  bool m_AllowNonStepReach = true;
  bool m_IsInt = false;
};

}  // namespace Korvane::Extentions
