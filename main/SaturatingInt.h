#pragma once

namespace Korvane::Main {

// 32-bit game numbers (money, level numbers) that must never overflow: sums stop at the ends
// of the int range instead of wrapping.
int SaturatingAdd(int a, int b);
int SaturatingSubtract(int a, int b);
// Truncated toward zero, then clamped to the int range; NaN counts as 0.
int TruncateToInt(double value);

}  // namespace Korvane::Main
